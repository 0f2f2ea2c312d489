<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few texts in German for the tests that read the history in another language. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ProgramResult</name>
    <message>
        <source>open failed</source>
        <translation>Öffnen gescheitert</translation>
    </message>
    <message>
        <source>invalid response</source>
        <translation>ungültige Antwort</translation>
    </message>
    <message>
        <source>There was an error opening the COM port named &quot;%1&quot;</source>
        <translation>Der Port &quot;%1&quot; ließ sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Cannot open port</source>
        <translation>Port lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>Attempt %1, %2, port %3: %4</source>
        <translation>Versuch %1, %2, Port %3: %4</translation>
    </message>
</context>
<context>
    <name>ExchangeTrace</name>
    <message numerus="yes">
        <source>None of them is the echo&apos;s &quot;$&quot;: %n bytes came back, the last at %1 ms, beginning %2.</source>
        <translation>
            <numerusform>Keines davon ist das &quot;$&quot; des Echos: %n Byte kam zurück, zuletzt bei %1 ms, beginnend mit %2.</numerusform>
            <numerusform>Keines davon ist das &quot;$&quot; des Echos: %n Bytes kamen zurück, zuletzt bei %1 ms, beginnend mit %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>ended: %1</source>
        <translation>beendet: %1</translation>
    </message>
</context>
</TS>
