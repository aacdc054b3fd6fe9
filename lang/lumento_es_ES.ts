<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>Error de SQLite</translation>
    </message>
</context>
</TS>
