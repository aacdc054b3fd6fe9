-- Allowed ranges of int settings; rows come from the min and max columns of the catalogue.
CREATE TABLE "entries" ("tablename" TEXT, "setting" TEXT, "minvalue" REAL, "maxvalue" REAL);
