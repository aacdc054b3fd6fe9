<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>SQLite 错误</translation>
    </message>
</context>
</TS>
