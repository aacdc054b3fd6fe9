CREATE TABLE "location" ("id" TEXT NOT NULL UNIQUE, "folder" TEXT, "filename" TEXT, "latitude" TEXT, "longitude" TEXT, "lastmodified" INTEGER);
