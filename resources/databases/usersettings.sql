-- One table per settings category; {table} is replaced by each category name.
CREATE TABLE "{table}" ("name" TEXT UNIQUE, "value" TEXT, "datatype" TEXT);
