<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Core</name>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Please fix the following errors:</source>
        <translation>
            <numerusform>Please fix the following error:</numerusform>
            <numerusform>Please fix the following errors:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n count</numerusform>
            <numerusform>%n counts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExchangeTrace</name>
    <message numerus="yes">
        <source>None of them is the echo&apos;s &quot;$&quot;: %n bytes came back, the last at %1 ms, beginning %2.</source>
        <translation>
            <numerusform>None of them is the echo&apos;s &quot;$&quot;: %n byte came back, the last at %1 ms, beginning %2.</numerusform>
            <numerusform>None of them is the echo&apos;s &quot;$&quot;: %n bytes came back, the last at %1 ms, beginning %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The echo matches: %n bytes came back, the last at %1 ms.</source>
        <translation>
            <numerusform>The echo matches: %n byte came back, the last at %1 ms.</numerusform>
            <numerusform>The echo matches: %n bytes came back, the last at %1 ms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ.</source>
        <translation>
            <numerusform>%n byte came back, the last at %1 ms; %2 of the %3 bytes examined differ.</numerusform>
            <numerusform>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is short: %4 of its %5 bytes came from its &quot;$&quot; at byte %6 on.</source>
        <translation>
            <numerusform>%n byte came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is short: %4 of its %5 bytes came from its &quot;$&quot; at byte %6 on.</numerusform>
            <numerusform>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is short: %4 of its %5 bytes came from its &quot;$&quot; at byte %6 on.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message numerus="yes">
        <source>Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of the %n bytes that came back differ.</source>
        <translation>
            <numerusform>Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of the %n byte that came back differ.</numerusform>
            <numerusform>Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of the %n bytes that came back differ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n bytes of the test pattern came back; the rest were lost.</source>
        <translation>
            <numerusform>Only %1 of the %n byte of the test pattern came back; the rest were lost.</numerusform>
            <numerusform>Only %1 of the %n bytes of the test pattern came back; the rest were lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back for the %1 of the test pattern.</source>
        <translation>
            <numerusform>%n byte came back for the %1 of the test pattern.</numerusform>
            <numerusform>%n bytes came back for the %1 of the test pattern.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message numerus="yes">
        <source>expected %n channels, found %1</source>
        <translation>
            <numerusform>expected %n channel, found %1</numerusform>
            <numerusform>expected %n channels, found %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message numerus="yes">
        <source>%1: %n attempts sent, %2 completed, %3 there already</source>
        <translation>
            <numerusform>%1: %n attempt sent, %2 completed, %3 there already</numerusform>
            <numerusform>%1: %n attempts sent, %2 completed, %3 there already</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncSchedule</name>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, no sync yet</source>
        <translation>
            <numerusform>Network: %n attempt not yet sent, no sync yet</numerusform>
            <numerusform>Network: %n attempts not yet sent, no sync yet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, last sync %1</source>
        <translation>
            <numerusform>Network: %n attempt not yet sent, last sync %1</numerusform>
            <numerusform>Network: %n attempts not yet sent, last sync %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message numerus="yes">
        <source>Found in %n sections.</source>
        <translation>
            <numerusform>Found in %n section.</numerusform>
            <numerusform>Found in %n sections.</numerusform>
        </translation>
    </message>
</context>
</TS>
