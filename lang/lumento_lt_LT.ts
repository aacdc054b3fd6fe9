<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>SQLite klaida</translation>
    </message>
</context>
</TS>
