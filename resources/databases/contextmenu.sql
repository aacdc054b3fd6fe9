-- Custom context-menu entries, in menu order; icon is Base64 PNG data, close is "1" or "0".
CREATE TABLE "entries" ("command" TEXT, "arguments" TEXT, "icon" TEXT, "desc" TEXT, "close" TEXT);
