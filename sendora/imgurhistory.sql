-- The upload history: one row per upload, inserted and deleted, never updated.
CREATE TABLE "history" ("timestamp" INTEGER, "thumbnail" BLOB, "imageurl" TEXT, "deletehash" TEXT);
