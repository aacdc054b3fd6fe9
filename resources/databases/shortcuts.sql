CREATE TABLE "shortcuts" ("combo" TEXT UNIQUE, "commands" TEXT, "cycle" INTEGER, "cycletimeout" INTEGER, "simultaneous" INTEGER);
CREATE TABLE "config" ("name" TEXT UNIQUE, "value" TEXT);
-- The start-up stores the version that last migrated the bindings here.
INSERT INTO "config" ("name", "value") VALUES ('version', '');
