<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>SQLite-fout</translation>
    </message>
</context>
</TS>
