<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>SQLite-Fehler</translation>
    </message>
</context>
</TS>
