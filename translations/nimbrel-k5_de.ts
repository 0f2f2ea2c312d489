<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BudgetOutput</name>
    <message>
        <source>outside</source>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exakt</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>deviation</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>A loopback plug joins the send and receive pins at the cable&apos;s end, in place of the sonde: send a test pattern through it.</source>
        <translation>Ein Loopback-Stecker verbindet statt der Sonde die Sende- und Empfangspins am Kabelende: ein Testmuster hindurchsenden.</translation>
    </message>
    <message>
        <source>--loopback and --sonde exclude each other: the plug is where the sonde would be</source>
        <translation>--loopback und --sonde schließen einander aus: Der Stecker sitzt dort, wo die Sonde wäre</translation>
    </message>
    <message>
        <source>Checks what is wrong with a port, step by step, and stops at the first fault with its verdict and what to do: the device exists, you may open it, no other process holds it, it opens at the sonde&apos;s line speed; with --loopback the cable and adapter carry a test pattern back unchanged; with --sonde the sonde takes the setup of the settings options, as program sends it, and answers with its echo; the attempt is recorded in the programming history.</source>
        <translation>Prüft Schritt für Schritt, was mit einem Port nicht stimmt, und hält beim ersten Fehler an, mit Befund und Abhilfe: Das Gerät existiert, Sie dürfen es öffnen, kein anderer Prozess hält es offen, es lässt sich mit der Leitungsgeschwindigkeit der Sonde öffnen; mit --loopback bringen Kabel und Adapter ein Testmuster unverändert zurück; mit --sonde übernimmt die Sonde die Einstellungen der Einstellungsoptionen, wie program sie sendet, und antwortet mit ihrem Echo; der Versuch wird im Programmierverlauf aufgezeichnet.</translation>
    </message>
    <message>
        <source>Program the sonde with the setup of the settings options, as program does, and check its echo.</source>
        <translation>Die Sonde mit den Einstellungen der Einstellungsoptionen programmieren, wie program es tut, und ihr Echo prüfen.</translation>
    </message>
    <message>
        <source>--%1 goes with --sonde: without it nothing is sent to the sonde</source>
        <translation>--%1 gehört zu --sonde: Ohne --sonde wird nichts an die Sonde gesendet</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Invalid entry</source>
        <translation>Ungültige Eingabe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for --%1: &apos;%2&apos; (expected %3 to %4)</source>
        <translation>ungültiger Wert für --%1: &apos;%2&apos; (erwartet %3 bis %4)</translation>
    </message>
    <message>
        <source>--json and --csv cannot be used together</source>
        <translation>--json und --csv können nicht zusammen verwendet werden</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Calibrated values must not be equal</source>
        <translation>Kalibrierwerte dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>Error! Calibrated sensor endpoint numbers cannot be the same</source>
        <translation>Fehler! Die Kalibrierwerte an den Sensor-Endpunkten dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>This must be &gt;= 0</source>
        <translation>Muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &gt;= 0</source>
        <translation>Fehler! Minimaler Kalibrierwert muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &gt;= 0</source>
        <translation>Minimaler Kalibrierwert muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>Invalid Integer</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value is not an integer</source>
        <translation>Fehler! Minimaler Kalibrierwert ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Minimum calibrated value is not an integer</source>
        <translation>Minimaler Kalibrierwert ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value must be &gt;= 0</source>
        <translation>Fehler! Maximaler Kalibrierwert muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>Maximum calibrated value must be &gt;= 0</source>
        <translation>Maximaler Kalibrierwert muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>This must be &lt;= 65535</source>
        <translation>Muss &lt;= 65535 sein</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value must be &lt;= 65535</source>
        <translation>Fehler! Maximaler Kalibrierwert muss &lt;= 65535 sein</translation>
    </message>
    <message>
        <source>Maximum calibrated value must be &lt;= 65535</source>
        <translation>Maximaler Kalibrierwert muss &lt;= 65535 sein</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value is not an integer</source>
        <translation>Fehler! Maximaler Kalibrierwert ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Maximum calibrated value is not an integer</source>
        <translation>Maximaler Kalibrierwert ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Calibrated values cannot be the same</source>
        <translation>Die Kalibrierwerte dürfen nicht gleich sein</translation>
    </message>
    <message>
        <source>This must be &gt;= 0.0</source>
        <translation>Muss &gt;= 0.0 sein</translation>
    </message>
    <message>
        <source>Error! Minimum voltage must be &gt;= 0.0</source>
        <translation>Fehler! Minimale Spannung muss &gt;= 0.0 sein</translation>
    </message>
    <message>
        <source>Minimum voltage must be &gt;= 0.0</source>
        <translation>Minimale Spannung muss &gt;= 0.0 sein</translation>
    </message>
    <message>
        <source>This must be &lt;= 5.0</source>
        <translation>Muss &lt;= 5.0 sein</translation>
    </message>
    <message>
        <source>Error! Minimum voltage must be &lt; 5.0</source>
        <translation>Fehler! Minimale Spannung muss &lt; 5.0 sein</translation>
    </message>
    <message>
        <source>Minimum voltage must be &lt; 5.0</source>
        <translation>Minimale Spannung muss &lt; 5.0 sein</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Ungültige Zahl</translation>
    </message>
    <message>
        <source>Error! Minimum voltage is not a number</source>
        <translation>Fehler! Minimale Spannung ist keine Zahl</translation>
    </message>
    <message>
        <source>Minimum voltage is not a number</source>
        <translation>Minimale Spannung ist keine Zahl</translation>
    </message>
    <message>
        <source>Error! Maximum voltage must be &gt; 0.0</source>
        <translation>Fehler! Maximale Spannung muss &gt; 0.0 sein</translation>
    </message>
    <message>
        <source>Maximum voltage must be &gt; 0.0</source>
        <translation>Maximale Spannung muss &gt; 0.0 sein</translation>
    </message>
    <message>
        <source>Error! Maximum voltage must be &lt;= 5.0</source>
        <translation>Fehler! Maximale Spannung muss &lt;= 5.0 sein</translation>
    </message>
    <message>
        <source>Maximum voltage must be &lt;= 5.0</source>
        <translation>Maximale Spannung muss &lt;= 5.0 sein</translation>
    </message>
    <message>
        <source>Error! Maximum voltage is not a number</source>
        <translation>Fehler! Maximale Spannung ist keine Zahl</translation>
    </message>
    <message>
        <source>Maximum voltage is not a number</source>
        <translation>Maximale Spannung ist keine Zahl</translation>
    </message>
    <message>
        <source>Must be &lt; sensor max voltage</source>
        <translation>Muss &lt; Sensor-Max-Spannung sein</translation>
    </message>
    <message>
        <source>Error! Sensor min voltage must be &lt; sensor max voltage</source>
        <translation>Fehler! Sensor-Min-Spannung muss &lt; Sensor-Max-Spannung sein</translation>
    </message>
    <message>
        <source>Must be &gt; sensor min voltage</source>
        <translation>Muss &gt; Sensor-Min-Spannung sein</translation>
    </message>
    <message>
        <source>Error! Sensor max voltage must be &gt; sensor min voltage</source>
        <translation>Fehler! Sensor-Max-Spannung muss &gt; Sensor-Min-Spannung sein</translation>
    </message>
    <message>
        <source>Sensor max voltage must be &gt; sensor min voltage</source>
        <translation>Sensor-Max-Spannung muss &gt; Sensor-Min-Spannung sein</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &lt;= 65535</source>
        <translation>Fehler! Minimaler Kalibrierwert muss &lt;= 65535 sein</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &lt;= 65535</source>
        <translation>Minimaler Kalibrierwert muss &lt;= 65535 sein</translation>
    </message>
    <message>
        <source>Error! Minimum frequency must be &gt;= 0</source>
        <translation>Fehler! Minimale Frequenz muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>Minimum frequency must be &gt;= 0</source>
        <translation>Minimale Frequenz muss &gt;= 0 sein</translation>
    </message>
    <message>
        <source>This must be &lt; 25000</source>
        <translation>Muss &lt; 25000 sein</translation>
    </message>
    <message>
        <source>Error! Minimum frequency must be &lt; 25,000</source>
        <translation>Fehler! Minimale Frequenz muss &lt; 25000 sein</translation>
    </message>
    <message>
        <source>Minimum frequency must be &lt; 25,000</source>
        <translation>Minimale Frequenz muss &lt; 25000 sein</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>Error! Minimum frequency is not an integer</source>
        <translation>Fehler! Minimale Frequenz ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Minimum frequency is not an integer</source>
        <translation>Minimale Frequenz ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>This must be &gt; 0</source>
        <translation>Muss &gt; 0 sein</translation>
    </message>
    <message>
        <source>Error! Maximum frequency must be &gt; 0</source>
        <translation>Fehler! Maximale Frequenz muss &gt; 0 sein</translation>
    </message>
    <message>
        <source>Maximum frequency must be &gt; 0</source>
        <translation>Maximale Frequenz muss &gt; 0 sein</translation>
    </message>
    <message>
        <source>This must be &lt;= 25,000</source>
        <translation>Muss &lt;= 25000 sein</translation>
    </message>
    <message>
        <source>Error! Maximum frequency must be &lt;= 25,000</source>
        <translation>Fehler! Maximale Frequenz muss &lt;= 25000 sein</translation>
    </message>
    <message>
        <source>Maximum frequency must be &lt;= 25,000</source>
        <translation>Maximale Frequenz muss &lt;= 25000 sein</translation>
    </message>
    <message>
        <source>Error! Maximum frequency is not an integer</source>
        <translation>Fehler! Maximale Frequenz ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Maximum frequency is not an integer</source>
        <translation>Maximale Frequenz ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Must be &lt; sensor max frequency</source>
        <translation>Muss &lt; Sensor-Max-Frequenz sein</translation>
    </message>
    <message>
        <source>Error! Sensor min frequency must be &lt; sensor max frequency</source>
        <translation>Fehler! Sensor-Min-Frequenz muss &lt; Sensor-Max-Frequenz sein</translation>
    </message>
    <message>
        <source>Must be &gt; sensor min frequency</source>
        <translation>Muss &gt; Sensor-Min-Frequenz sein</translation>
    </message>
    <message>
        <source>Error! Sensor max frequency must be &gt; sensor min frequency</source>
        <translation>Fehler! Sensor-Max-Frequenz muss &gt; Sensor-Min-Frequenz sein</translation>
    </message>
    <message>
        <source>Sensor max frequency must be &gt; sensor min frequency</source>
        <translation>Sensor-Max-Frequenz muss &gt; Sensor-Min-Frequenz sein</translation>
    </message>
    <message>
        <source>This must be &lt; 65535</source>
        <translation>Muss &lt; 65535 sein</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &lt; 65535</source>
        <translation>Fehler! Minimaler Kalibrierwert muss &lt; 65535 sein</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &lt; 65535</source>
        <translation>Minimaler Kalibrierwert muss &lt; 65535 sein</translation>
    </message>
    <message>
        <source>The sensor minimum voltage</source>
        <translation>Minimale Sensorspannung</translation>
    </message>
    <message>
        <source>Enter the sensors minimum voltage 0.0 &lt;= V &lt; 5.0</source>
        <translation>Geben Sie die minimale Spannung des Sensors ein, 0.0 &lt;= V &lt; 5.0</translation>
    </message>
    <message>
        <source>The sensor maximum voltage</source>
        <translation>Maximale Sensorspannung</translation>
    </message>
    <message>
        <source>Enter the sensors maximum voltage 0.0 &lt; V &lt;= 5.0</source>
        <translation>Geben Sie die maximale Spannung des Sensors ein, 0.0 &lt; V &lt;= 5.0</translation>
    </message>
    <message>
        <source>Measurement value at minimum voltage</source>
        <translation>Messwert bei minimaler Spannung</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor minimum voltage</source>
        <translation>Geben Sie den Messwert bei der minimalen Sensorspannung ein</translation>
    </message>
    <message>
        <source>Measurement value at maximum voltage</source>
        <translation>Messwert bei maximaler Spannung</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor maximum voltage</source>
        <translation>Geben Sie den Messwert bei der maximalen Sensorspannung ein</translation>
    </message>
    <message>
        <source>The sensor minimum frequency</source>
        <translation>Minimale Sensorfrequenz</translation>
    </message>
    <message>
        <source>Enter the sensors minimum frequency 0 &lt;= F &lt; 25,000</source>
        <translation>Geben Sie die minimale Frequenz des Sensors ein, 0 &lt;= F &lt; 25000</translation>
    </message>
    <message>
        <source>The sensor maximum frequency</source>
        <translation>Maximale Sensorfrequenz</translation>
    </message>
    <message>
        <source>Enter the sensors maximum frequency 0 &lt; F &lt;= 25,000</source>
        <translation>Geben Sie die maximale Frequenz des Sensors ein, 0 &lt; F &lt;= 25000</translation>
    </message>
    <message>
        <source>Measurement value at minimum frequency</source>
        <translation>Messwert bei minimaler Frequenz</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor minimum frequency</source>
        <translation>Geben Sie den Messwert bei der minimalen Sensorfrequenz ein</translation>
    </message>
    <message>
        <source>Measurement value at maximum frequency</source>
        <translation>Messwert bei maximaler Frequenz</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor maximum frequency</source>
        <translation>Geben Sie den Messwert bei der maximalen Sensorfrequenz ein</translation>
    </message>
    <message>
        <source>Error in calculated equation is too high: %1</source>
        <translation>Fehler der berechneten Gleichung ist zu groß: %1</translation>
    </message>
    <message>
        <source>Error! Invalid calculation type!</source>
        <translation>Fehler! Ungültige Berechnungsart!</translation>
    </message>
    <message>
        <source>Raw ADC Value</source>
        <translation>ADC-Rohwert</translation>
    </message>
    <message>
        <source>Sensor voltage (mVolts)</source>
        <translation>Sensorspannung (mV)</translation>
    </message>
    <message>
        <source>Standard temperature (Kelvin)</source>
        <translation>Standard-Temperatur (Kelvin)</translation>
    </message>
    <message>
        <source>Standard pressure (mbar)</source>
        <translation>Standard-Druck (mbar)</translation>
    </message>
    <message>
        <source>Standard humidity (%RH)</source>
        <translation>Standard-Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Raw Frequency</source>
        <translation>Rohfrequenz</translation>
    </message>
    <message>
        <source>Invalid calculationParameters</source>
        <translation>Ungültige Berechnungsparameter</translation>
    </message>
    <message>
        <source>Cannot compute valid equation</source>
        <translation>Keine gültige Gleichung berechenbar</translation>
    </message>
    <message>
        <source>&lt;Serial port not yet supported in Skyledger&gt;</source>
        <translation>&lt;Serieller Port in Skyledger noch nicht unterstützt&gt;</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuell</translation>
    </message>
    <message>
        <source>character %1 (&apos;%2&apos;)</source>
        <translation>Zeichen %1 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>character %1 (byte %2)</source>
        <translation>Zeichen %1 (Byte %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>radio</source>
        <translation>per Funk</translation>
    </message>
    <message>
        <source>serial with commas</source>
        <translation>seriell mit Komma als Trennzeichen</translation>
    </message>
    <message>
        <source>serial with tabs</source>
        <translation>seriell mit Tabulator als Trennzeichen</translation>
    </message>
    <message>
        <source>channel %1 has the sign code %2, which the programmer never writes; multiplier and offset are shown without sign</source>
        <translation>Kanal %1 hat den Vorzeichencode %2, den der Programmer nie schreibt; Multiplikator und Offset werden ohne Vorzeichen angezeigt</translation>
    </message>
    <message>
        <source>channel %1 has the sign code %2 on a zero, which the programmer never writes</source>
        <translation>Kanal %1 hat den Vorzeichencode %2 bei einer Null, was der Programmer nie schreibt</translation>
    </message>
    <message>
        <source>channel %1 is not transmitted but carries an equation other than 1, 0, 1</source>
        <translation>Kanal %1 wird nicht gesendet, trägt aber eine andere Gleichung als 1, 0, 1</translation>
    </message>
    <message>
        <source>channel %1 divides by 0</source>
        <translation>Kanal %1 teilt durch 0</translation>
    </message>
    <message>
        <source>channel %1 has the multiplier 0, which no fit gives</source>
        <translation>Kanal %1 hat den Multiplikator 0, den keine Anpassung ergibt</translation>
    </message>
    <message>
        <source>no channel is transmitted</source>
        <translation>kein Kanal wird gesendet</translation>
    </message>
    <message>
        <source>channel %1 has the mode code %2, which the programmer never writes</source>
        <translation>Kanal %1 hat den Moduscode %2, den der Programmer nie schreibt</translation>
    </message>
    <message>
        <source>channel %1 is sent as %2, channel %3 as %4</source>
        <translation>Kanal %1 wird %2 gesendet, Kanal %3 %4</translation>
    </message>
    <message>
        <source>channel %1 closes the list though a later channel is transmitted</source>
        <translation>Kanal %1 schließt die Liste, obwohl ein späterer Kanal gesendet wird</translation>
    </message>
    <message>
        <source>channel %1 is the last transmitted but does not close the list</source>
        <translation>Kanal %1 ist der letzte gesendete Kanal, schließt die Liste aber nicht</translation>
    </message>
    <message>
        <source>%1 is lower case; a setup string is &quot;%2&quot; and %3 upper-case hexadecimal digits</source>
        <translation>%1 ist kleingeschrieben; ein Setup-String besteht aus &quot;%2&quot; und %3 Hexadezimalziffern in Großbuchstaben</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal digit; a setup string is &quot;%2&quot; and %3 upper-case hexadecimal digits</source>
        <translation>%1 ist keine Hexadezimalziffer; ein Setup-String besteht aus &quot;%2&quot; und %3 Hexadezimalziffern in Großbuchstaben</translation>
    </message>
    <message>
        <source>the setup string has %1 instead of %2</source>
        <translation>der Setup-String hat %1 statt %2</translation>
    </message>
    <message>
        <source>%1 does not fit; a configuration string starts with &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 passt nicht; ein Konfigurationsstring beginnt mit &quot;%2&quot; oder &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an upper-case letter; a configuration string has one letter per channel</source>
        <translation>%1 ist kein Großbuchstabe; ein Konfigurationsstring hat einen Buchstaben je Kanal</translation>
    </message>
    <message>
        <source>%1 stands for no calculation of channel %2</source>
        <translation>%1 steht für keine Berechnung von Kanal %2</translation>
    </message>
    <message>
        <source>the configuration string has %1 instead of %2</source>
        <translation>der Konfigurationsstring hat %1 statt %2</translation>
    </message>
    <message>
        <source>the baud code %1 is no entry of the baud list</source>
        <translation>der Baud-Code %1 ist kein Eintrag der Baudliste</translation>
    </message>
    <message>
        <source>the constant byte is %1 instead of %2</source>
        <translation>das Konstantbyte ist %1 statt %2</translation>
    </message>
    <message>
        <source>the Morse dot time is 0 ms; the programmer sends 1 to 255 ms</source>
        <translation>die Morse-Punktdauer ist 0 ms; der Programmer sendet 1 bis 255 ms</translation>
    </message>
    <message>
        <source>the Morse dot time is %1 ms; in serial mode the programmer sends %2 ms</source>
        <translation>die Morse-Punktdauer ist %1 ms; im seriellen Modus sendet der Programmer %2 ms</translation>
    </message>
    <message>
        <source>the callsign area has no filler after the last character</source>
        <translation>der Rufzeichenbereich hat nach dem letzten Zeichen kein Füllzeichen</translation>
    </message>
    <message>
        <source>Morse symbols follow the end of the callsign at symbol %1</source>
        <translation>Morsesymbole folgen dem Ende des Rufzeichens ab Symbol %1</translation>
    </message>
    <message>
        <source>the callsign is empty</source>
        <translation>das Rufzeichen ist leer</translation>
    </message>
    <message>
        <source>the Morse pattern %1 is no character</source>
        <translation>das Morsemuster %1 ist kein Zeichen</translation>
    </message>
    <message>
        <source>the callsign has two separators in a row or one at an end</source>
        <translation>das Rufzeichen hat zwei Trenner hintereinander oder einen am Anfang oder Ende</translation>
    </message>
    <message>
        <source>the identifier has no line end after it</source>
        <translation>nach der Kennung fehlt das Zeilenende</translation>
    </message>
    <message>
        <source>identifier character %1 is the byte %2, outside ASCII</source>
        <translation>Kennungszeichen %1 ist das Byte %2, außerhalb von ASCII</translation>
    </message>
    <message>
        <source>the text is empty; expected a setup string or a configuration string</source>
        <translation>der Text ist leer; erwartet wird ein Setup-String oder ein Konfigurationsstring</translation>
    </message>
    <message>
        <source>%1 starts neither a setup string (&quot;/&quot;) nor a configuration string (&quot;K5P:&quot; or &quot;K5S:&quot;)</source>
        <translation>%1 beginnt weder einen Setup-String (&quot;/&quot;) noch einen Konfigurationsstring (&quot;K5P:&quot; oder &quot;K5S:&quot;)</translation>
    </message>
    <message>
        <source>not transmitted</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written with &quot;%2&quot;; this locale writes decimals with &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; enthält &quot;%2&quot;; in Ihrem Gebietsschema ist &quot;%3&quot; das Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <source>This is not an integer</source>
        <translation>Keine ganze Zahl</translation>
    </message>
    <message>
        <source>Transmission delay must be an integer number</source>
        <translation>Sendepause muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>Transmission delay must be a positive number</source>
        <translation>Sendepause muss eine positive Zahl sein</translation>
    </message>
    <message>
        <source>This is too high</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>Transmission delay is too high</source>
        <translation>Sendepause ist zu groß</translation>
    </message>
    <message>
        <source>Morse dot time must be an integer number</source>
        <translation>Morse-Punktdauer muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>This is too low</source>
        <translation>Zu klein</translation>
    </message>
    <message>
        <source>Morse dot time is too low</source>
        <translation>Morse-Punktdauer ist zu klein</translation>
    </message>
    <message>
        <source>Morse dot time is too high</source>
        <translation>Morse-Punktdauer ist zu groß</translation>
    </message>
    <message>
        <source>This callsign contains an invalid character</source>
        <translation>Das Rufzeichen enthält ein ungültiges Zeichen</translation>
    </message>
    <message>
        <source>Callsign may only contain alphanumeric characters</source>
        <translation>Rufzeichen darf nur Buchstaben und Ziffern enthalten</translation>
    </message>
    <message>
        <source>This is too short</source>
        <translation>Zu kurz</translation>
    </message>
    <message>
        <source>Callsign is too short</source>
        <translation>Rufzeichen ist zu kurz</translation>
    </message>
    <message>
        <source>This is too long</source>
        <translation>Zu lang</translation>
    </message>
    <message>
        <source>Callsign is too long</source>
        <translation>Rufzeichen ist zu lang</translation>
    </message>
    <message>
        <source>This identifier contains an invalid character</source>
        <translation>Die Kennung enthält ein ungültiges Zeichen</translation>
    </message>
    <message>
        <source>Identifier may only contain ASCII characters</source>
        <translation>Kennung darf nur ASCII-Zeichen enthalten</translation>
    </message>
    <message>
        <source>Identifier is too long</source>
        <translation>Kennung ist zu lang</translation>
    </message>
    <message>
        <source>Error!  No channels are selected</source>
        <translation>Fehler!  Keine Kanäle ausgewählt</translation>
    </message>
    <message>
        <source>Error!  You must select at least one Nimbrel channel to transmit</source>
        <translation>Fehler!  Sie müssen mindestens einen Nimbrel-Kanal zum Senden auswählen</translation>
    </message>
    <message>
        <source>No channels are selected</source>
        <translation>Keine Kanäle ausgewählt</translation>
    </message>
    <message>
        <source>Milliseconds between Nimbrel transmissions</source>
        <translation>Millisekunden zwischen Nimbrel-Sendungen</translation>
    </message>
    <message>
        <source>Enter the number of milliseconds to pause between data transmissions</source>
        <translation>Geben Sie die Pause zwischen zwei Datensendungen in Millisekunden ein</translation>
    </message>
    <message>
        <source>Milliseconds to transmit a morse dot character</source>
        <translation>Millisekunden zum Senden eines Morsepunkts</translation>
    </message>
    <message>
        <source>Morse code speed is specified by setting the number of milliseconds it takes to transmit a dot character</source>
        <translation>Das Morsetempo wird als Anzahl Millisekunden angegeben, die das Senden eines Punkts dauert</translation>
    </message>
    <message>
        <source>Amateur radio callsign</source>
        <translation>Amateurfunk-Rufzeichen</translation>
    </message>
    <message>
        <source>FCC regulations require that the Nimbrel radio periodically transmits your amateur radio callsign</source>
        <translation>Die FCC-Vorschriften verlangen, dass der Sender der Nimbrel regelmäßig Ihr Amateurfunk-Rufzeichen sendet</translation>
    </message>
    <message>
        <source>A custom string to transmit</source>
        <translation>Eigener Text zum Senden</translation>
    </message>
    <message>
        <source>Channel is used</source>
        <translation>Kanal wird gesendet</translation>
    </message>
    <message>
        <source>Channel data will be sent by the Nimbrel</source>
        <translation>Die Kanaldaten werden von der Nimbrel gesendet</translation>
    </message>
    <message>
        <source>Channel is not used</source>
        <translation>Kanal wird nicht gesendet</translation>
    </message>
    <message>
        <source>Channel data will be IGNORED by the Nimbrel</source>
        <translation>Die Kanaldaten werden von der Nimbrel IGNORIERT</translation>
    </message>
    <message numerus="yes">
        <source>Please fix the following errors:</source>
        <translation>
            <numerusform>Bitte beheben Sie folgenden Fehler:</numerusform>
            <numerusform>Bitte beheben Sie folgende Fehler:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>[%1] volts --&gt; [%2]</source>
        <translation>[%1] Volt --&gt; [%2]</translation>
    </message>
    <message>
        <source>[%1] Hz --&gt; [%2]</source>
        <translation>[%1] Hz --&gt; [%2]</translation>
    </message>
    <message>
        <source>1200 Inverted</source>
        <translation>1200 invertiert</translation>
    </message>
    <message>
        <source>9600 Inverted</source>
        <translation>9600 invertiert</translation>
    </message>
    <message>
        <source>300 Inverted</source>
        <translation>300 invertiert</translation>
    </message>
    <message>
        <source>Calibrated on</source>
        <translation>Kalibriert am</translation>
    </message>
    <message>
        <source>Calibrated by</source>
        <translation>Kalibriert von</translation>
    </message>
    <message>
        <source>Reference instrument</source>
        <translation>Referenzinstrument</translation>
    </message>
    <message>
        <source>Certificate number</source>
        <translation>Zertifikatsnummer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n Einheit</numerusform>
            <numerusform>%n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Representable: no reading; the numerator M x reading + O leaves 0..65535 at every one</source>
        <translation>Darstellbar: kein Rohwert; der Zähler M x Rohwert + O verlässt bei jedem 0..65535</translation>
    </message>
    <message>
        <source>Representable: every frequency, %1 Hz to %2 Hz</source>
        <translation>Darstellbar: jede Frequenz, %1 Hz bis %2 Hz</translation>
    </message>
    <message>
        <source>Representable: %1 Hz to %2 Hz; the other frequencies are outside what the equation can represent</source>
        <translation>Darstellbar: %1 Hz bis %2 Hz; die übrigen Frequenzen liegen außerhalb dessen, was die Gleichung darstellen kann</translation>
    </message>
    <message>
        <source>Representable: every reading, %1 to %2 (%3 V to %4 V)</source>
        <translation>Darstellbar: jeder Rohwert, %1 bis %2 (%3 V bis %4 V)</translation>
    </message>
    <message>
        <source>Representable: readings %1 to %2 (%3 V to %4 V); the others are outside what the equation can represent</source>
        <translation>Darstellbar: Rohwerte %1 bis %2 (%3 V bis %4 V); die übrigen liegen außerhalb dessen, was die Gleichung darstellen kann</translation>
    </message>
    <message>
        <source>%1 at reading %2 (%3 V), %4</source>
        <translation>%1 bei Rohwert %2 (%3 V), %4</translation>
    </message>
    <message>
        <source>%1 at %2 Hz, %3</source>
        <translation>%1 bei %2 Hz, %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 V to %2 V: %3</source>
        <translation>Größte Abweichung von der Kalibriergeraden über %1 V bis %2 V: %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 Hz to %2 Hz: %3</source>
        <translation>Größte Abweichung von der Kalibriergeraden über %1 Hz bis %2 Hz: %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 V to %2 V: no reading lies there</source>
        <translation>Größte Abweichung von der Kalibriergeraden über %1 V bis %2 V: dort liegt kein Rohwert</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 Hz to %2 Hz: no reading lies there</source>
        <translation>Größte Abweichung von der Kalibriergeraden über %1 Hz bis %2 Hz: dort liegt kein Rohwert</translation>
    </message>
    <message>
        <source>Largest deviation over the whole range: %1</source>
        <translation>Größte Abweichung über den ganzen Bereich: %1</translation>
    </message>
    <message>
        <source>Sent: nothing defined; %1 divides by 0</source>
        <translation>Gesendet: nichts Bestimmtes; %1 teilt durch 0</translation>
    </message>
    <message>
        <source>Sent: %1, the division truncated toward zero</source>
        <translation>Gesendet: %1, die Division zur Null hin abgeschnitten</translation>
    </message>
    <message>
        <source>Resolution: %1 per converter step</source>
        <translation>Auflösung: %1 je Wandlerschritt</translation>
    </message>
    <message>
        <source>Resolution: %1 per Hz</source>
        <translation>Auflösung: %1 je Hz</translation>
    </message>
</context>
<context>
    <name>DecodeCommand</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Baud: %1</source>
        <translation>Baud: %1</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modus: %1</translation>
    </message>
    <message>
        <source>Morse dot time: %1 ms</source>
        <translation>Morse-Punktdauer: %1 ms</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Trennzeichen: %1</translation>
    </message>
    <message>
        <source>Delay: %1 ms</source>
        <translation>Pause: %1 ms</translation>
    </message>
    <message>
        <source>Callsign: %1</source>
        <translation>Rufzeichen: %1</translation>
    </message>
    <message>
        <source>Identifier: %1</source>
        <translation>Kennung: %1</translation>
    </message>
    <message>
        <source>Channel %1: transmitted, multiplier %2, offset %3, divisor %4, %5</source>
        <translation>Kanal %1: gesendet, Multiplikator %2, Offset %3, Divisor %4, %5</translation>
    </message>
    <message>
        <source>Channel %1: not transmitted, multiplier %2, offset %3, divisor %4, %5</source>
        <translation>Kanal %1: nicht gesendet, Multiplikator %2, Offset %3, Divisor %4, %5</translation>
    </message>
    <message>
        <source>Last transmitted channel: %1</source>
        <translation>Letzter gesendeter Kanal: %1</translation>
    </message>
    <message>
        <source>Last transmitted channel: none</source>
        <translation>Letzter gesendeter Kanal: keiner</translation>
    </message>
    <message>
        <source>Channel %1: %2 = %3</source>
        <translation>Kanal %1: %2 = %3</translation>
    </message>
    <message>
        <source>Tells what a setup string (&quot;/&quot; and 176 upper-case hexadecimal digits) or a Skyledger configuration string (&quot;K5P:&quot; or &quot;K5S:&quot; and eight letters) says. Values the sonde takes but the programmer never writes are shown as they stand, each with a warning line.</source>
        <translation>Sagt, was ein Setup-String (&quot;/&quot; und 176 Hexadezimalziffern in Großbuchstaben) oder ein Skyledger-Konfigurationsstring (&quot;K5P:&quot; oder &quot;K5S:&quot; und acht Buchstaben) bedeutet. Werte, die die Sonde annimmt, der Programmer aber nie schreibt, werden unverändert gezeigt, jeweils mit einer Warnzeile.</translation>
    </message>
    <message>
        <source>the setup string or the configuration string</source>
        <translation>der Setup-String oder der Konfigurationsstring</translation>
    </message>
    <message>
        <source>decode takes one setup string or configuration string</source>
        <translation>decode nimmt genau einen Setup-String oder Konfigurationsstring</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Programs a Nimbrel-K5 sonde over a serial port.</source>
        <translation>Programmiert eine Nimbrel-K5-Sonde über einen seriellen Port.</translation>
    </message>
    <message>
        <source>Port name to put in the port field.</source>
        <translation>Portname für das Portfeld.</translation>
    </message>
    <message>
        <source>A profile (.k5p) to open at start.</source>
        <translation>Ein Profil (.k5p), das beim Start geöffnet wird.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>Prints the setup string the sonde takes and the configuration string for Skyledger, one per line.</source>
        <translation>Gibt den Setup-String für die Sonde und den Konfigurationsstring für Skyledger aus, einen je Zeile.</translation>
    </message>
    <message>
        <source>Also write the setup as a profile to FILE; refused settings write nothing.</source>
        <translation>Die Einstellungen zusätzlich als Profil in FILE schreiben; abgelehnte Einstellungen schreiben nichts.</translation>
    </message>
</context>
<context>
    <name>ExchangeTrace</name>
    <message>
        <source>Nothing came back in the %1 ms after the open (the last character went at the open).</source>
        <translation>In den %1 ms nach dem Öffnen kam nichts zurück (das letzte Zeichen wurde beim Öffnen gesendet).</translation>
    </message>
    <message>
        <source>Nothing came back in the %1 ms after the open (the last character went at %2 ms).</source>
        <translation>In den %1 ms nach dem Öffnen kam nichts zurück (das letzte Zeichen wurde bei %2 ms gesendet).</translation>
    </message>
    <message numerus="yes">
        <source>None of them is the echo&apos;s &quot;$&quot;: %n bytes came back, the last at %1 ms, beginning %2.</source>
        <translation>
            <numerusform>Keines davon ist das &quot;$&quot; des Echos: %n Byte kam zurück, zuletzt bei %1 ms, beginnend mit %2.</numerusform>
            <numerusform>Keines davon ist das &quot;$&quot; des Echos: %n Bytes kamen zurück, zuletzt bei %1 ms, beginnend mit %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The echo matches: %n bytes came back, the last at %1 ms.</source>
        <translation>
            <numerusform>Das Echo stimmt: %n Byte kam zurück, zuletzt bei %1 ms.</numerusform>
            <numerusform>Das Echo stimmt: %n Bytes kamen zurück, zuletzt bei %1 ms.</numerusform>
        </translation>
    </message>
    <message>
        <source>The echo differs first at byte %1: expected %2, received %3.</source>
        <translation>Das Echo weicht zuerst bei Byte %1 ab: erwartet %2, empfangen %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ.</source>
        <translation>
            <numerusform>%n Byte kam zurück, zuletzt bei %1 ms; %2 der %3 geprüften Bytes weichen ab.</numerusform>
            <numerusform>%n Bytes kamen zurück, zuletzt bei %1 ms; %2 der %3 geprüften Bytes weichen ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is short: %4 of its %5 bytes came from its &quot;$&quot; at byte %6 on.</source>
        <translation>
            <numerusform>%n Byte kam zurück, zuletzt bei %1 ms; %2 der %3 geprüften Bytes weichen ab; das Echo ist zu kurz: %4 seiner %5 Bytes kamen ab seinem &quot;$&quot; bei Byte %6.</numerusform>
            <numerusform>%n Bytes kamen zurück, zuletzt bei %1 ms; %2 der %3 geprüften Bytes weichen ab; das Echo ist zu kurz: %4 seiner %5 Bytes kamen ab seinem &quot;$&quot; bei Byte %6.</numerusform>
        </translation>
    </message>
    <message>
        <source>opened %1 at %2 baud, 8N1, as read back</source>
        <translation>geöffnet %1 mit %2 Baud, 8N1, laut Rücklesen</translation>
    </message>
    <message>
        <source>the port did not open</source>
        <translation>der Port ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>sent %1: %2</source>
        <translation>gesendet %1: %2</translation>
    </message>
    <message>
        <source>received %1: %2  &lt;- the echo differs first here, expected %3</source>
        <translation>empfangen %1: %2  &lt;- hier weicht das Echo zuerst ab, erwartet %3</translation>
    </message>
    <message>
        <source>received %1: %2</source>
        <translation>empfangen %1: %2</translation>
    </message>
    <message>
        <source>ended: %1</source>
        <translation>beendet: %1</translation>
    </message>
    <message>
        <source>ended: %1; the adapter was unplugged (%2)</source>
        <translation>beendet: %1; der Adapter wurde abgezogen (%2)</translation>
    </message>
    <message>
        <source>ended: %1; the write failed (%2)</source>
        <translation>beendet: %1; das Schreiben ist fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>received %1 late, from before the open: %2</source>
        <translation>empfangen %1 verspätet, von vor dem Öffnen: %2</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>Fits the integer equation of a two-point calibration: volts (voltage channels 1-7, in the decimal notation of your locale) or Hz (frequency channel 8) at the sensor minimum and maximum, and the calibrated values there.</source>
        <translation>Passt die ganzzahlige Gleichung einer Zwei-Punkt-Kalibrierung an: Volt (Spannungskanäle 1-7, in der Dezimalschreibweise Ihres Gebietsschemas) oder Hz (Frequenzkanal 8) am Sensor-Minimum und -Maximum sowie die Kalibrierwerte dort.</translation>
    </message>
    <message>
        <source>voltage or frequency</source>
        <translation>voltage oder frequency</translation>
    </message>
    <message>
        <source>sensor minimum</source>
        <translation>Sensor-Minimum</translation>
    </message>
    <message>
        <source>sensor maximum</source>
        <translation>Sensor-Maximum</translation>
    </message>
    <message>
        <source>calibrated value at the minimum</source>
        <translation>Kalibrierwert am Minimum</translation>
    </message>
    <message>
        <source>calibrated value at the maximum</source>
        <translation>Kalibrierwert am Maximum</translation>
    </message>
    <message>
        <source>fit takes a kind and four values: voltage|frequency X1 X2 Y1 Y2</source>
        <translation>fit nimmt eine Art und vier Werte: voltage|frequency X1 X2 Y1 Y2</translation>
    </message>
    <message>
        <source>unknown channel kind &apos;%1&apos; (expected voltage or frequency)</source>
        <translation>unbekannte Kanalart &apos;%1&apos; (erwartet voltage oder frequency)</translation>
    </message>
    <message>
        <source>%1 (flags 0x%2)</source>
        <translation>%1 (Flags 0x%2)</translation>
    </message>
    <message>
        <source>--%1 is only for --table</source>
        <translation>--%1 gilt nur mit --table</translation>
    </message>
    <message>
        <source>Print what the sonde sends for each reading instead: the reading, its input (volts or Hz), the exact value, the value sent and its deviation from the calibration line.</source>
        <translation>Gibt stattdessen aus, was die Sonde für jeden Rohwert sendet: den Rohwert, seinen Eingang (Volt oder Hz), den exakten Wert, den gesendeten Wert und seine Abweichung von der Kalibriergeraden.</translation>
    </message>
    <message>
        <source>With --table, every Nth reading and the top one (default: every converter step, every 100 Hz).</source>
        <translation>Mit --table jeden N-ten Rohwert und den höchsten (Vorgabe: jeder Wandlerschritt, alle 100 Hz).</translation>
    </message>
    <message>
        <source>With --table, print the table as CSV.</source>
        <translation>Mit --table die Tabelle als CSV ausgeben.</translation>
    </message>
</context>
<context>
    <name>FlightSheet</name>
    <message>
        <source>%1, %2 (%3 UTC)</source>
        <translation>%1, %2 (%3 UTC)</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Morse code over the radio</source>
        <translation>Morsecode über Funk</translation>
    </message>
    <message>
        <source>text over the serial line</source>
        <translation>Text über die serielle Leitung</translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Rufzeichen:</translation>
    </message>
    <message>
        <source>Morse dot time:</source>
        <translation>Morse-Punktdauer:</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Baud:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Sendepause:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Kanal %1:</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>sent: %1, %2</source>
        <translation>gesendet: %1, %2</translation>
    </message>
    <message>
        <source>calibrated to %1</source>
        <translation>kalibriert auf %1</translation>
    </message>
    <message>
        <source>its calibration points were not kept with this attempt</source>
        <translation>seine Kalibrierpunkte wurden mit diesem Versuch nicht aufgezeichnet</translation>
    </message>
    <message>
        <source>Setup and echo</source>
        <translation>Setup-String und Echo</translation>
    </message>
    <message>
        <source>Setup string:</source>
        <translation>Setup-String:</translation>
    </message>
    <message>
        <source>Echo:</source>
        <translation>Echo:</translation>
    </message>
    <message>
        <source>the sonde sent back the setup string unchanged: verified</source>
        <translation>die Sonde hat den Setup-String unverändert zurückgesendet: geprüft</translation>
    </message>
    <message>
        <source>Configuration string:</source>
        <translation>Konfigurationsstring:</translation>
    </message>
    <message>
        <source>Flight Sheet</source>
        <translation>Flugdatenblatt</translation>
    </message>
    <message>
        <source>Programmed with %1, attempt %2 in the programming history</source>
        <translation>Programmiert mit %1, Versuch %2 im Programmierverlauf</translation>
    </message>
    <message>
        <source>Programmed with %1</source>
        <translation>Programmiert mit %1</translation>
    </message>
    <message>
        <source>Sonde and flight</source>
        <translation>Sonde und Flug</translation>
    </message>
    <message>
        <source>Sonde:</source>
        <translation>Sonde:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Station:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>Flight:</source>
        <translation>Flug:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Programmed:</source>
        <translation>Programmiert:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>If found, please contact:</source>
        <translation>Falls gefunden, bitte melden bei:</translation>
    </message>
    <message>
        <source>this file belongs to the programming history; write the flight sheet to another file</source>
        <translation>diese Datei gehört zum Programmierverlauf; schreiben Sie das Flugdatenblatt in eine andere Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Attempt %1, %2, port %3: %4</source>
        <translation>Versuch %1, %2, Port %3: %4</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>No trace was recorded with this attempt: it was recorded by an older version, or never ended.</source>
        <translation>Zu diesem Versuch wurde kein Mitschnitt aufgezeichnet: Er stammt von einer älteren Version oder wurde nie beendet.</translation>
    </message>
    <message>
        <source>The trace recorded with this attempt is damaged and cannot be shown.</source>
        <translation>Der mit diesem Versuch aufgezeichnete Mitschnitt ist beschädigt und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Nothing was recorded in the programming history (%1)</source>
        <translation>Im Programmierverlauf wurde nichts aufgezeichnet (%1)</translation>
    </message>
    <message>
        <source>The attempt&apos;s end was not recorded in the programming history (%1)</source>
        <translation>Das Ende des Versuchs wurde nicht im Programmierverlauf aufgezeichnet (%1)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>the database is cut short (%1 bytes, not a whole number of %2-byte pages)</source>
        <translation>die Datenbank ist abgeschnitten (%1 Bytes, keine ganze Zahl von %2-Byte-Seiten)</translation>
    </message>
    <message>
        <source>written by a newer version of the programmer (history version %1, this program knows %2)</source>
        <translation>von einer neueren Version des Programmers geschrieben (Verlaufsversion %1, dieses Programm kennt %2)</translation>
    </message>
    <message>
        <source>not a programming history (a database with other tables)</source>
        <translation>kein Programmierverlauf (eine Datenbank mit anderen Tabellen)</translation>
    </message>
    <message>
        <source>not a programming history (history version %1)</source>
        <translation>kein Programmierverlauf (Verlaufsversion %1)</translation>
    </message>
    <message>
        <source>the database is damaged (%1)</source>
        <translation>die Datenbank ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>cannot create the file (%1)</source>
        <translation>kann die Datei nicht anlegen (%1)</translation>
    </message>
    <message>
        <source>%1 (the wait for it was stopped)</source>
        <translation>%1 (das Warten darauf wurde abgebrochen)</translation>
    </message>
    <message>
        <source>Channel %1: %2, multiplier %3, offset %4, divisor %5</source>
        <translation>Kanal %1: %2, Multiplikator %3, Offset %4, Divisor %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The callsign &quot;%1&quot; was programmed into sonde &quot;%2&quot; at %3.</source>
        <translation>Das Rufzeichen &quot;%1&quot; wurde am %3 in die Sonde &quot;%2&quot; programmiert.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; was programmed into sonde &quot;%2&quot; at %3.</source>
        <translation>Die Kennung &quot;%1&quot; wurde am %3 in die Sonde &quot;%2&quot; programmiert.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>invalid value for --limit: &apos;%1&apos; (expected a whole number from 0)</source>
        <translation>ungültiger Wert für --limit: &apos;%1&apos; (erwartet eine ganze Zahl ab 0)</translation>
    </message>
    <message>
        <source>Prints the programming attempts recorded in the programming history, newest first, one per line: the local time, the result (&quot;unfinished&quot; for an attempt that never ended), the port, the callsign or identifier and the configuration string, separated by tabs. The history is the file named by NIMBREL_K5_HISTORY, else history.sqlite in the user&apos;s data folder.</source>
        <translation>Gibt die im Programmierverlauf aufgezeichneten Programmierversuche aus, neueste zuerst, einen je Zeile: die Ortszeit, das Ergebnis („nicht beendet“ für einen nie beendeten Versuch), den Port, das Rufzeichen oder die Kennung und den Konfigurationsstring, durch Tabulatoren getrennt. Der Verlauf ist die Datei aus NIMBREL_K5_HISTORY, sonst history.sqlite im Datenordner des Benutzers.</translation>
    </message>
    <message>
        <source>Print only the N newest attempts.</source>
        <translation>Nur die N neuesten Versuche ausgeben.</translation>
    </message>
    <message>
        <source>Print CSV (RFC 4180) with a header row and every recorded field.</source>
        <translation>CSV (RFC 4180) mit Kopfzeile und allen aufgezeichneten Feldern ausgeben.</translation>
    </message>
    <message>
        <source>Print only the attempts of the sonde with this label.</source>
        <translation>Nur die Versuche der Sonde mit dieser Beschriftung ausgeben.</translation>
    </message>
    <message>
        <source>Prints every programming attempt of the sonde with the label ID recorded in the programming history, newest first, as history prints them, then its last successful setup: &quot;Last successful setup&quot;, the local time and the setup string.</source>
        <translation>Gibt jeden im Programmierverlauf aufgezeichneten Programmierversuch der Sonde mit der Beschriftung ID aus, neueste zuerst, wie history sie ausgibt, danach ihre letzten erfolgreichen Einstellungen: &quot;Letzte erfolgreiche Einstellungen&quot;, die Ortszeit und den Setup-String.</translation>
    </message>
    <message>
        <source>The label on the sonde.</source>
        <translation>Die Beschriftung auf der Sonde.</translation>
    </message>
    <message>
        <source>give the sonde&apos;s label: sonde ID</source>
        <translation>Beschriftung der Sonde angeben: sonde ID</translation>
    </message>
    <message>
        <source>no attempt of sonde &quot;%1&quot; in the programming history</source>
        <translation>kein Versuch der Sonde &quot;%1&quot; im Programmierverlauf</translation>
    </message>
    <message>
        <source>Last successful setup, %1: %2</source>
        <translation>Letzte erfolgreiche Einstellungen, %1: %2</translation>
    </message>
    <message>
        <source>No attempt of this sonde succeeded.</source>
        <translation>Kein Versuch dieser Sonde war erfolgreich.</translation>
    </message>
    <message>
        <source>Print the station network&apos;s attempts, every station&apos;s, with the station first.</source>
        <translation>Gibt die Versuche des Stationsnetzes aus, die aller Stationen, mit der Station zuerst.</translation>
    </message>
</context>
<context>
    <name>IdentityOptions</name>
    <message>
        <source>The flight&apos;s name, kept with the attempt.</source>
        <translation>Name des Flugs, mit dem Versuch aufgezeichnet.</translation>
    </message>
    <message>
        <source>A note kept with the attempt.</source>
        <translation>Eine Notiz, mit dem Versuch aufgezeichnet.</translation>
    </message>
    <message>
        <source>Who programs the sonde, in place of the site&apos;s setting.</source>
        <translation>Wer die Sonde programmiert, anstelle der Einstellung des Startplatzes.</translation>
    </message>
    <message>
        <source>Where the sonde is launched, in place of the site&apos;s setting.</source>
        <translation>Wo die Sonde gestartet wird, anstelle der Einstellung des Startplatzes.</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde, kept with the attempt.</source>
        <translation>Seriennummer oder Beschriftung auf der Sonde, mit dem Versuch aufgezeichnet.</translation>
    </message>
    <message>
        <source>Program the sonde even where its callsign or identifier was programmed into another sonde lately.</source>
        <translation>Die Sonde auch dann programmieren, wenn ihr Rufzeichen oder ihre Kennung kürzlich in eine andere Sonde programmiert wurde.</translation>
    </message>
</context>
<context>
    <name>JsonOutput</name>
    <message>
        <source>Print the result as one JSON document on standard output.</source>
        <translation>Das Ergebnis als ein JSON-Dokument auf der Standardausgabe ausgeben.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>NetworkConnection</name>
    <message>
        <source>the connection setting is no connection string (%1)</source>
        <translation>die Verbindungseinstellung ist keine Verbindungszeichenkette (%1)</translation>
    </message>
    <message>
        <source>the connection setting holds a password; keep it in libpq&apos;s password file (~/.pgpass) or service file instead</source>
        <translation>die Verbindungseinstellung enthält ein Passwort; legen Sie es stattdessen in die Passwortdatei von libpq (~/.pgpass) oder die Dienstdatei</translation>
    </message>
    <message>
        <source>the connection to %1 would not be verified TLS (sslmode=%2); set Network/AllowPlaintext=true to allow it</source>
        <translation>die Verbindung zu %1 wäre kein geprüftes TLS (sslmode=%2); setzen Sie Network/AllowPlaintext=true, um das zu erlauben</translation>
    </message>
</context>
<context>
    <name>NetworkOptions</name>
    <message>
        <source>Connect with this libpq connection string or service name instead of the setting Network/Connection.</source>
        <translation>Verbindet mit dieser libpq-Verbindungszeichenkette oder diesem Dienstnamen statt der Einstellung Network/Connection.</translation>
    </message>
    <message>
        <source>no station network is configured (the setting %1)</source>
        <translation>kein Stationsnetz eingerichtet (die Einstellung %1)</translation>
    </message>
</context>
<context>
    <name>NimbrelK5</name>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; try nimbrel-k5 --help</source>
        <translation>%1; siehe nimbrel-k5 --help</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the result to standard output (%1)</source>
        <translation>kann das Ergebnis nicht auf die Standardausgabe schreiben (%1)</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>encode [settings]</source>
        <translation>encode [Optionen]</translation>
    </message>
    <message>
        <source>print the setup string and the Skyledger configuration string</source>
        <translation>Setup-String und Skyledger-Konfigurationsstring ausgeben</translation>
    </message>
    <message>
        <source>fit voltage|frequency X1 X2 Y1 Y2</source>
        <translation>fit voltage|frequency X1 X2 Y1 Y2</translation>
    </message>
    <message>
        <source>fit the integer equation of a two-point calibration</source>
        <translation>ganzzahlige Gleichung einer Zwei-Punkt-Kalibrierung anpassen</translation>
    </message>
    <message>
        <source>program --port NAME [settings]</source>
        <translation>program --port NAME [Optionen]</translation>
    </message>
    <message>
        <source>program the sonde and print the Skyledger configuration string</source>
        <translation>Sonde programmieren, Skyledger-Konfigurationsstring ausgeben</translation>
    </message>
    <message>
        <source>ports [--all|--find]</source>
        <translation>ports [--all|--find]</translation>
    </message>
    <message>
        <source>list the serial ports COM1 to COM31 that open;
with --all every serial device of the machine;
with --find the one whose cable is plugged in again</source>
        <translation>die Ports COM1 bis COM31 auflisten, die sich öffnen;
mit --all jedes serielle Gerät des Rechners;
mit --find den, dessen Kabel wieder eingesteckt wird</translation>
    </message>
    <message>
        <source>check --port NAME [--loopback|--sonde [settings]]</source>
        <translation>check --port NAME [--loopback|--sonde [Optionen]]</translation>
    </message>
    <message>
        <source>tell what is wrong with a port, step by step</source>
        <translation>Schritt für Schritt sagen, was mit einem Port nicht stimmt</translation>
    </message>
    <message>
        <source>decode TEXT</source>
        <translation>decode TEXT</translation>
    </message>
    <message>
        <source>tell what a setup string or a configuration string says</source>
        <translation>sagen, was ein Setup- oder Konfigurationsstring bedeutet</translation>
    </message>
    <message>
        <source>history [--limit N] [--csv]</source>
        <translation>history [--limit N] [--csv]</translation>
    </message>
    <message>
        <source>print the recorded programming attempts, newest first</source>
        <translation>aufgezeichnete Programmierversuche ausgeben, neueste zuerst</translation>
    </message>
    <message>
        <source>sonde ID [--csv]</source>
        <translation>sonde ID [--csv]</translation>
    </message>
    <message>
        <source>print every recorded attempt of a sonde and its last good setup</source>
        <translation>alle aufgezeichneten Versuche einer Sonde und ihre letzten
erfolgreichen Einstellungen ausgeben</translation>
    </message>
    <message>
        <source>trace [ID]</source>
        <translation>trace [ID]</translation>
    </message>
    <message>
        <source>print what a recorded attempt sent and received, and when</source>
        <translation>Sende- und Empfangsdaten eines Versuchs mit Zeiten ausgeben</translation>
    </message>
    <message>
        <source>report FILE</source>
        <translation>report FILE</translation>
    </message>
    <message>
        <source>write the support report to send when programming fails</source>
        <translation>Supportbericht schreiben, der bei Programmierfehlern einzusenden ist</translation>
    </message>
    <message>
        <source>sheet [ID] --pdf FILE</source>
        <translation>sheet [ID] --pdf FILE</translation>
    </message>
    <message>
        <source>write the flight sheet of a successful attempt as a PDF</source>
        <translation>Flugdatenblatt eines erfolgreichen Versuchs als PDF schreiben</translation>
    </message>
    <message>
        <source>Usage: nimbrel-k5 &lt;command&gt; [options]

Commands:</source>
        <translation>Aufruf: nimbrel-k5 &lt;Befehl&gt; [Optionen]

Befehle:</translation>
    </message>
    <message>
        <source>With --json a command prints one JSON document on standard output.
nimbrel-k5 &lt;command&gt; --help describes a command&apos;s options.
</source>
        <translation>Mit --json gibt ein Befehl ein JSON-Dokument auf der Standardausgabe aus.
nimbrel-k5 &lt;Befehl&gt; --help beschreibt die Optionen eines Befehls.
</translation>
    </message>
    <message>
        <source>--completion takes bash, zsh or fish</source>
        <translation>--completion nimmt bash, zsh oder fish</translation>
    </message>
    <message>
        <source>series FILE|--first SONDE --count N [settings]</source>
        <translation>series DATEI|--first SONDE --count N [Einstellungen]</translation>
    </message>
    <message>
        <source>program a series of sondes in a row, each once its cable comes</source>
        <translation>eine Serie von Sonden nacheinander programmieren, jede, sobald ihr Kabel kommt</translation>
    </message>
    <message>
        <source>sync</source>
        <translation>sync</translation>
    </message>
    <message>
        <source>send the programming history to the station network</source>
        <translation>sendet den Programmierverlauf an das Stationsnetz</translation>
    </message>
    <message>
        <source>station setup [--station NAME] [--apply]</source>
        <translation>station setup [--station NAME] [--apply]</translation>
    </message>
    <message>
        <source>print or run the station network&apos;s database setup</source>
        <translation>gibt die Einrichtung der Datenbank des Stationsnetzes aus oder führt sie aus</translation>
    </message>
</context>
<context>
    <name>OpenFailureGuidance</name>
    <message>
        <source>It is busy: another program has the port open. Close that program and try again.</source>
        <translation>Der Port ist belegt: Ein anderes Programm hat den Port geöffnet. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>An adapter that vanishes right after plug-in may be claimed by brltty (the braille display service); without a braille display, remove it:</source>
        <translation>Ein Adapter, der direkt nach dem Einstecken verschwindet, wird womöglich von brltty (dem Dienst für Braillezeilen) belegt; wenn Sie keine Braillezeile verwenden, deinstallieren Sie brltty:</translation>
    </message>
    <message>
        <source>Right after plug-in, ModemManager may be probing %1 for a few seconds: wait a moment and try again.</source>
        <translation>Direkt nach dem Einstecken prüft ModemManager %1 womöglich einige Sekunden lang: Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 is a device of another kind, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 ist ein Gerät anderer Art, kein serielles Gerät: Geben Sie den seriellen Port der Sonde an, als COMn, als Gerätename wie ttyUSB0 oder als Pfad.</translation>
    </message>
    <message>
        <source>%1 is a regular file, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 ist eine reguläre Datei, kein serielles Gerät: Geben Sie den seriellen Port der Sonde an, als COMn, als Gerätename wie ttyUSB0 oder als Pfad.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 ist ein Ordner, kein serielles Gerät: Geben Sie den seriellen Port der Sonde an, als COMn, als Gerätename wie ttyUSB0 oder als Pfad.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 ist ein FIFO, kein serielles Gerät: Geben Sie den seriellen Port der Sonde an, als COMn, als Gerätename wie ttyUSB0 oder als Pfad.</translation>
    </message>
    <message>
        <source>This machine has no serial devices: check that the sonde&apos;s cable and its adapter are plugged in.</source>
        <translation>Dieser Rechner hat keine seriellen Geräte: Prüfen Sie, ob Kabel und Adapter der Sonde eingesteckt sind.</translation>
    </message>
    <message>
        <source>The serial devices of this machine:</source>
        <translation>Die seriellen Geräte dieses Rechners:</translation>
    </message>
    <message>
        <source>Ask the machine&apos;s administrator for read and write access to %1.</source>
        <translation>Bitten Sie den Administrator des Rechners um Lese- und Schreibzugriff auf %1.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; may read and write %2; add your user to it:</source>
        <translation>Die Gruppe &quot;%1&quot; darf %2 lesen und schreiben; fügen Sie Ihren Benutzer hinzu:</translation>
    </message>
    <message>
        <source>then log out and in again.</source>
        <translation>melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>kein Portname angegeben</translation>
    </message>
    <message>
        <source>%1: %2 (in use by another program: %3)</source>
        <translation>%1: %2 (von einem anderen Programm belegt: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check that the sonde is switched on and that its programming cable is seated at both ends.</source>
        <translation>Prüfen Sie, ob die Sonde eingeschaltet ist und ihr Programmierkabel an beiden Enden fest sitzt.</translation>
    </message>
    <message>
        <source>Check that &quot;%1&quot; is the port the cable is plugged into; this lists the machine&apos;s serial devices:</source>
        <translation>Prüfen Sie, ob &quot;%1&quot; der Port ist, an dem das Kabel steckt; dies listet die seriellen Geräte des Rechners auf:</translation>
    </message>
    <message>
        <source>The port&apos;s device went while the attempt ran: check that the USB adapter is plugged in firmly and that its cable is not damaged, then plug it in again.</source>
        <translation>Das Gerät des Ports ist während des Versuchs verschwunden: Prüfen Sie, ob der USB-Adapter fest steckt und sein Kabel unbeschädigt ist, und stecken Sie ihn dann wieder ein.</translation>
    </message>
    <message>
        <source>An adapter plugged in again may come back under another name; this lists the machine&apos;s serial devices:</source>
        <translation>Ein wieder eingesteckter Adapter kann unter einem anderen Namen zurückkommen; dies listet die seriellen Geräte des Rechners auf:</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>A check with a loopback plug in place of the sonde tests the cable and the adapter.</source>
        <translation>Eine Prüfung mit einem Loopback-Stecker statt der Sonde testet Kabel und Adapter.</translation>
    </message>
    <message>
        <source>Nothing came back from the sonde: check that it is switched on and that its cable is seated.</source>
        <translation>Von der Sonde kam nichts zurück: Prüfen Sie, ob sie eingeschaltet ist und ihr Kabel fest sitzt.</translation>
    </message>
    <message>
        <source>The sonde&apos;s echo came back wrong: noise on the line, or a cable or adapter fault.</source>
        <translation>Das Echo der Sonde kam falsch zurück: Störungen auf der Leitung oder ein Kabel- oder Adapterfehler.</translation>
    </message>
    <message>
        <source>The line stopped taking characters: check the cable and the adapter.</source>
        <translation>Die Leitung nimmt keine Zeichen mehr an: Prüfen Sie Kabel und Adapter.</translation>
    </message>
    <message>
        <source>%1 exists.</source>
        <translation>%1 existiert.</translation>
    </message>
    <message>
        <source>Plug the programming cable in, or name one of the serial devices of this machine.</source>
        <translation>Stecken Sie das Programmierkabel ein oder geben Sie eines der seriellen Geräte dieses Rechners an.</translation>
    </message>
    <message>
        <source>None of them appeared in the last minute.</source>
        <translation>Keines davon ist in der letzten Minute erschienen.</translation>
    </message>
    <message>
        <source>Appeared in the last minute: %1</source>
        <translation>In der letzten Minute erschienen: %1</translation>
    </message>
    <message>
        <source>No port name given.</source>
        <translation>Kein Portname angegeben.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>You may not read and write %1.</source>
        <translation>Sie dürfen %1 nicht lesen und schreiben.</translation>
    </message>
    <message>
        <source>You may read and write it.</source>
        <translation>Sie dürfen es lesen und schreiben.</translation>
    </message>
    <message>
        <source>No other process holds it open.</source>
        <translation>Kein anderer Prozess hält es offen.</translation>
    </message>
    <message>
        <source>%1 is held open by %2 (process %3).</source>
        <translation>%1 wird von %2 offen gehalten (Prozess %3).</translation>
    </message>
    <message>
        <source>It opens at %1 baud, 8N1, and reads back the settings it was given.</source>
        <translation>Es lässt sich mit %1 Baud (8N1) öffnen und liefert die gesetzten Einstellungen zurück.</translation>
    </message>
    <message>
        <source>Bytes are lost on the way: a cable or adapter fault. Reseat the cable, or try another cable or adapter.</source>
        <translation>Bytes gehen unterwegs verloren: ein Kabel- oder Adapterfehler. Stecken Sie das Kabel neu ein oder versuchen Sie ein anderes Kabel oder einen anderen Adapter.</translation>
    </message>
    <message>
        <source>Bytes are changed on the way: a cable or adapter fault. Reseat the cable, keep it away from power lines, or try another cable or adapter.</source>
        <translation>Bytes werden unterwegs verändert: ein Kabel- oder Adapterfehler. Stecken Sie das Kabel neu ein, halten Sie es von Stromleitungen fern oder versuchen Sie ein anderes Kabel oder einen anderen Adapter.</translation>
    </message>
    <message>
        <source>Nothing came back of the %1-byte test pattern.</source>
        <translation>Vom %1-Byte-Testmuster kam nichts zurück.</translation>
    </message>
    <message>
        <source>Check that the loopback plug joins the send and receive pins of the cable&apos;s end and that the cable is seated; otherwise the cable or the adapter is at fault.</source>
        <translation>Prüfen Sie, ob der Loopback-Stecker die Sende- und Empfangspins am Kabelende verbindet und das Kabel fest sitzt; sonst ist das Kabel oder der Adapter defekt.</translation>
    </message>
    <message numerus="yes">
        <source>Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of the %n bytes that came back differ.</source>
        <translation>
            <numerusform>Byte %1 des Testmusters kam verändert zurück: gesendet %2, empfangen %3; zurückgekommen ist %n Byte, davon weichen %4 ab.</numerusform>
            <numerusform>Byte %1 des Testmusters kam verändert zurück: gesendet %2, empfangen %3; zurückgekommen sind %n Bytes, davon weichen %4 ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n bytes of the test pattern came back; the rest were lost.</source>
        <translation>
            <numerusform>Nur %1 von %n Byte des Testmusters kam zurück; der Rest ging verloren.</numerusform>
            <numerusform>Nur %1 der %n Bytes des Testmusters kamen zurück; der Rest ging verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back for the %1 of the test pattern.</source>
        <translation>
            <numerusform>Für die %1 Bytes des Testmusters kam %n Byte zurück.</numerusform>
            <numerusform>Für die %1 Bytes des Testmusters kamen %n Bytes zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>Byte %1 of the test pattern came back %2 ms after the one before it, later than the %3 ms tick.</source>
        <translation>Byte %1 des Testmusters kam %2 ms nach dem vorigen zurück, später als der %3-ms-Takt.</translation>
    </message>
    <message>
        <source>The line stalls: an adapter fault (a counterfeit or overloaded adapter, or a busy USB hub). Plug the adapter in directly, or try another.</source>
        <translation>Die Leitung stockt: ein Adapterfehler (ein gefälschter oder überlasteter Adapter oder ein ausgelasteter USB-Hub). Stecken Sie den Adapter direkt ein oder versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The %1-byte test pattern came back unchanged, each byte within the %2 ms tick of the one before it.</source>
        <translation>Das %1-Byte-Testmuster kam unverändert zurück, jedes Byte innerhalb des %2-ms-Takts nach dem vorigen.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has claimed the adapter; without a braille display, remove it:</source>
        <translation>brltty, der Dienst für Braillezeilen, hat den Adapter belegt; wenn Sie keine Braillezeile verwenden, deinstallieren Sie brltty:</translation>
    </message>
    <message>
        <source>ModemManager is probing the port for a modem; stop it while you program:</source>
        <translation>ModemManager sucht am Port nach einem Modem; beenden Sie ModemManager während des Programmierens:</translation>
    </message>
    <message>
        <source>gpsd has taken the port for a GPS receiver; stop it while you program:</source>
        <translation>gpsd hat den Port für einen GPS-Empfänger belegt; beenden Sie gpsd während des Programmierens:</translation>
    </message>
    <message>
        <source>Another programmer is using the port: wait for its attempt to end, or close it.</source>
        <translation>Ein anderer Programmer benutzt den Port: Warten Sie, bis sein Versuch endet, oder schließen Sie das andere Programm.</translation>
    </message>
    <message>
        <source>%1 is a terminal program: close it, or end it:</source>
        <translation>%1 ist ein Terminalprogramm: Schließen Sie es oder beenden Sie es so:</translation>
    </message>
    <message>
        <source>Close that program, or end it:</source>
        <translation>Schließen Sie dieses Programm oder beenden Sie es so:</translation>
    </message>
    <message>
        <source>The test pattern could not be written to the port.</source>
        <translation>Das Testmuster konnte nicht auf den Port geschrieben werden.</translation>
    </message>
    <message>
        <source>The line does not take bytes: a cable or adapter fault. Reseat the cable, or try another cable or adapter.</source>
        <translation>Die Leitung nimmt keine Bytes an: ein Kabel- oder Adapterfehler. Stecken Sie das Kabel neu ein oder versuchen Sie ein anderes Kabel oder einen anderen Adapter.</translation>
    </message>
    <message>
        <source>The sonde took its setup and answered with its echo.</source>
        <translation>Die Sonde hat ihre Einstellungen übernommen und mit ihrem Echo geantwortet.</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Cannot open port</source>
        <translation>Port kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read current port state</source>
        <translation>Aktueller Portzustand kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid port settings</source>
        <translation>Ungültige Porteinstellungen</translation>
    </message>
    <message>
        <source>Failed to set port state</source>
        <translation>Portzustand konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set port timeouts</source>
        <translation>Port-Timeouts konnten nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>PortFinder</name>
    <message>
        <source>Unplug the programming cable, then plug it in again.</source>
        <translation>Ziehen Sie das Programmierkabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>%1 went; now plug the cable in again.</source>
        <translation>%1 ist verschwunden; stecken Sie das Kabel jetzt wieder ein.</translation>
    </message>
    <message>
        <source>No device went and came back within %1 s: check that the cable&apos;s adapter is plugged into this machine, or name the port yourself.</source>
        <translation>Kein Gerät ist innerhalb von %1 s verschwunden und wiedergekommen: Prüfen Sie, ob der Adapter des Kabels an diesem Rechner steckt, oder geben Sie den Port selbst an.</translation>
    </message>
    <message>
        <source>%1 came; its stable name is %2.</source>
        <translation>%1 ist erschienen; sein fester Name ist %2.</translation>
    </message>
    <message>
        <source>%1 came; the system gives it no stable name, so it may have another name the next time it is plugged in.</source>
        <translation>%1 ist erschienen; das System gibt ihm keinen festen Namen, beim nächsten Einstecken kann es also anders heißen.</translation>
    </message>
</context>
<context>
    <name>PortOptions</name>
    <message>
        <source>Serial port: COMn.</source>
        <translation>Serieller Port: COMn.</translation>
    </message>
    <message>
        <source>Serial port: COMn, a device name under /dev, or a path.</source>
        <translation>Serieller Port: COMn, ein Gerätename unter /dev oder ein Pfad.</translation>
    </message>
    <message>
        <source>Milliseconds per tick of the exchange (the sonde&apos;s is %1).</source>
        <translation>Millisekunden je Takt des Austauschs (der Takt der Sonde ist %1).</translation>
    </message>
    <message>
        <source>missing --port NAME</source>
        <translation>--port NAME fehlt</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>Tries the ports COM1 to COM31 and prints those that open, one per line. With --all lists every serial device of the machine instead, opening none.</source>
        <translation>Probiert die Ports COM1 bis COM31 und gibt die aus, die sich öffnen lassen, einen je Zeile. Listet mit --all stattdessen jedes serielle Gerät des Rechners auf, ohne eines zu öffnen.</translation>
    </message>
    <message>
        <source>List every serial device of the machine: its path, a tab, then what the system tells of it (description, manufacturer, serial number, VID:PID, by-id name).</source>
        <translation>Jedes serielle Gerät des Rechners auflisten: sein Pfad, ein Tabulator, dann, was das System darüber angibt (Beschreibung, Hersteller, Seriennummer, VID:PID, by-id-Name).</translation>
    </message>
    <message>
        <source>Find the sonde&apos;s port by its cable: unplug it, then plug it in again; prints the device that came, by its /dev/serial/by-id/ name where it has one.</source>
        <translation>Den Port der Sonde per Kabel finden: Kabel abziehen und wieder einstecken; gibt das neu erschienene Gerät aus, mit seinem Namen unter /dev/serial/by-id/, sofern es einen hat.</translation>
    </message>
    <message>
        <source>With --find, give up after SECONDS (default 60).</source>
        <translation>Mit --find nach SECONDS Sekunden aufgeben (Standard 60).</translation>
    </message>
    <message>
        <source>--all and --find exclude each other</source>
        <translation>--all und --find schließen einander aus</translation>
    </message>
    <message>
        <source>--timeout is only for --find</source>
        <translation>--timeout gilt nur mit --find</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>channel %1 (channels[%2])</source>
        <translation>Kanal %1 (channels[%2])</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>der Text %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>erwartet %1, gefunden %2</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>%1, found %2</source>
        <translation>%1, gefunden %2</translation>
    </message>
    <message>
        <source>the number %1 (the channels in order)</source>
        <translation>die Zahl %1 (die Kanäle der Reihe nach)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 1 MiB, not a profile</source>
        <translation>größer als 1 MiB, kein Profil</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>expected a JSON object</source>
        <translation>erwartet ein JSON-Objekt</translation>
    </message>
    <message numerus="yes">
        <source>expected %n channels, found %1</source>
        <translation>
            <numerusform>erwartet %n Kanal, gefunden %1</numerusform>
            <numerusform>erwartet %n Kanäle, gefunden %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the text ends before the document does</source>
        <translation>der Text endet vor dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>a string that is not written correctly</source>
        <translation>eine falsch geschriebene Zeichenkette</translation>
    </message>
    <message>
        <source>a number that is not written correctly</source>
        <translation>eine falsch geschriebene Zahl</translation>
    </message>
    <message>
        <source>a word other than true, false or null</source>
        <translation>ein Wort außer true, false oder null</translation>
    </message>
    <message>
        <source>a character that cannot stand there</source>
        <translation>ein Zeichen, das dort nicht stehen darf</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <translation>kein gültiges JSON in Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON: the number %1 is too large</source>
        <translation>kein gültiges JSON: die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>a link to a file of another user</source>
        <translation>ein Verweis auf eine Datei eines anderen Benutzers</translation>
    </message>
    <message>
        <source>the key appears twice</source>
        <translation>der Schlüssel kommt zweimal vor</translation>
    </message>
    <message>
        <source>the number %1 or %2</source>
        <translation>die Zahl %1 oder %2</translation>
    </message>
</context>
<context>
    <name>ProgramCommand</name>
    <message>
        <source>Programs the sonde on a serial port: sends the setup string, checks the echo and prints the configuration string for Skyledger.</source>
        <translation>Programmiert die Sonde an einem seriellen Port: sendet den Setup-String, prüft das Echo und gibt den Konfigurationsstring für Skyledger aus.</translation>
    </message>
    <message>
        <source>Record nothing in the programming history.</source>
        <translation>Nichts im Programmierverlauf aufzeichnen.</translation>
    </message>
    <message>
        <source>This site keeps the sonde with each attempt: give its label with --%1.</source>
        <translation>An diesem Startplatz wird zu jedem Versuch die Sonde aufgezeichnet: geben Sie ihre Beschriftung mit --%1 an.</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track; nothing was sent. --allow-shared-name programs the sonde all the same.</source>
        <translation>Zwei Sonden, die denselben Namen senden, verschmelzen zu einer Flugbahn; es wurde nichts gesendet. --allow-shared-name programmiert die Sonde trotzdem.</translation>
    </message>
</context>
<context>
    <name>ProgramResult</name>
    <message>
        <source>There was an error opening the COM port named &quot;%1&quot;</source>
        <translation>Beim Öffnen des COM-Ports &quot;%1&quot; ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port</source>
        <translation>Beim Schreiben auf den COM-Port ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Error!  The Nimbrel is not responding</source>
        <translation>Fehler!  Die Nimbrel antwortet nicht</translation>
    </message>
    <message>
        <source>Error!  The Nimbrel&apos;s response was invalid</source>
        <translation>Fehler!  Die Antwort der Nimbrel war ungültig</translation>
    </message>
    <message>
        <source>success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>no response</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>invalid response</source>
        <translation>ungültige Antwort</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port: its adapter was unplugged (%1)</source>
        <translation>Beim Schreiben auf den COM-Port ist ein Fehler aufgetreten: Sein Adapter wurde abgezogen (%1)</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port (%1)</source>
        <translation>Beim Schreiben auf den COM-Port ist ein Fehler aufgetreten (%1)</translation>
    </message>
    <message>
        <source>Error!  The adapter of the COM port named &quot;%1&quot; was unplugged while waiting for the Nimbrel&apos;s response (%2)</source>
        <translation>Fehler!  Der Adapter des COM-Ports &quot;%1&quot; wurde abgezogen, während auf die Antwort der Nimbrel gewartet wurde (%2)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Optionen der Kommandozeile an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Optionen von Qt an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
</context>
<context>
    <name>QuitWatch</name>
    <message>
        <source>the check was stopped.</source>
        <translation>die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the search was stopped.</source>
        <translation>die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the attempt was stopped and the port closed; program the sonde again.</source>
        <translation>der Versuch wurde abgebrochen und der Port geschlossen; programmieren Sie die Sonde erneut.</translation>
    </message>
    <message>
        <source>Interrupted by SIG%1: %2</source>
        <translation>Unterbrochen durch SIG%1: %2</translation>
    </message>
    <message>
        <source>the support report was not written.</source>
        <translation>der Supportbericht wurde nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Writes the support report to FILE, one plain-text file to send to support when programming fails: the program&apos;s version and build, the system and Qt versions, the locale, the serial devices with their USB ids, drivers and holders, your groups, the last %1 attempts with their traces, the check of the port last used (nothing is sent) and the settings file. Nothing leaves this machine by itself.</source>
        <translation>Schreibt den Supportbericht in FILE, eine reine Textdatei, die an den Support zu senden ist, wenn die Programmierung fehlschlägt: Version und Build des Programms, die System- und Qt-Versionen, das Gebietsschema, die seriellen Geräte mit USB-IDs, Treibern und den Prozessen, die sie offen halten, Ihre Gruppen, die letzten %1 Versuche mit ihren Mitschnitten, die Prüfung des zuletzt benutzten Ports (es wird nichts gesendet) und die Einstellungsdatei. Nichts verlässt diesen Rechner von selbst.</translation>
    </message>
    <message>
        <source>where to write the report; - prints it on standard output</source>
        <translation>wohin der Bericht geschrieben wird; - gibt ihn auf der Standardausgabe aus</translation>
    </message>
    <message>
        <source>missing FILE</source>
        <translation>FILE fehlt</translation>
    </message>
    <message>
        <source>the support report was not written: %1</source>
        <translation>der Supportbericht wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The support report is in %1.</source>
        <translation>Der Supportbericht liegt in %1.</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>link to %1</source>
        <translation>Link auf %1</translation>
    </message>
</context>
<context>
    <name>SeriesCommand</name>
    <message>
        <source>instead of a list: the first sonde&apos;s label, whose number counts up for each further sonde, as the identifier&apos;s does</source>
        <translation>statt einer Liste: die Kennung der ersten Sonde, deren Nummer für jede weitere Sonde hochzählt, ebenso die der Kennung im seriellen Modus</translation>
    </message>
    <message>
        <source>with --first: how many sondes the series has</source>
        <translation>mit --first: wie viele Sonden die Serie hat</translation>
    </message>
    <message>
        <source>save each programmed sonde&apos;s flight sheet in FOLDER, named after the sonde</source>
        <translation>das Flugdatenblatt jeder programmierten Sonde in ORDNER speichern, nach der Sonde benannt</translation>
    </message>
    <message>
        <source>with --sheets: whom a finder of a sonde calls, printed in each sheet&apos;s &quot;If found&quot; box</source>
        <translation>mit --sheets: wen ein Finder der Sonde anruft, gedruckt im Kasten „Falls gefunden“ jedes Blatts</translation>
    </message>
    <message>
        <source>give either a list FILE or --first SONDE with --count N</source>
        <translation>geben Sie entweder eine Liste DATEI oder --first SONDE mit --count N an</translation>
    </message>
    <message>
        <source>--first and --count go together</source>
        <translation>--first und --count gehören zusammen</translation>
    </message>
    <message>
        <source>too large for a list of sondes</source>
        <translation>zu groß für eine Liste von Sonden</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Programs a series of sondes in a row with one setup: the sondes of the list FILE (a CSV whose first line names its columns: sonde, and optionally callsign, identifier and delay), or --count sondes from --first on. For each sonde it waits for its cable to come (plug it in, or out and in again), programs it, records it in the programming history and goes on; a failed attempt is offered again for the same sonde at its cable&apos;s next coming. Stopped between sondes (Ctrl+C), the same command goes on where it stopped: a sonde whose newest attempt programmed this setup is done.</source>
        <translation>Programmiert eine Serie von Sonden nacheinander mit einer Einstellung: die Sonden der Liste DATEI (eine CSV-Datei, deren erste Zeile ihre Spalten nennt: sonde, wahlweise callsign, identifier und delay) oder --count Sonden ab --first. Für jede Sonde wartet der Befehl, bis ihr Kabel kommt (einstecken oder aus- und wieder einstecken), programmiert sie, hält sie im Programmierverlauf fest und macht weiter; ein gescheiterter Versuch wird beim nächsten Kommen des Kabels für dieselbe Sonde erneut angeboten. Zwischen zwei Sonden angehalten (Strg+C), macht derselbe Befehl dort weiter, wo er stand: Eine Sonde, deren neuester Versuch diese Einstellung programmiert hat, ist fertig.</translation>
    </message>
    <message>
        <source>the list of sondes</source>
        <translation>die Liste der Sonden</translation>
    </message>
    <message>
        <source>--sonde is for one sonde; a series names its sondes in its list or with --first</source>
        <translation>--sonde ist für eine einzelne Sonde; eine Serie nennt ihre Sonden in ihrer Liste oder mit --first</translation>
    </message>
    <message>
        <source>sonde %1: plug its cable in (or out and in again).</source>
        <translation>Sonde %1: Kabel einstecken (oder aus- und wieder einstecken).</translation>
    </message>
    <message>
        <source>sonde %1: programming through %2.</source>
        <translation>Sonde %1: wird über %2 programmiert.</translation>
    </message>
    <message>
        <source>sonde %1 is programmed, attempt %2 in the programming history.</source>
        <translation>Sonde %1 ist programmiert, Versuch %2 im Programmierverlauf.</translation>
    </message>
    <message>
        <source>sonde %1 is programmed.</source>
        <translation>Sonde %1 ist programmiert.</translation>
    </message>
    <message>
        <source>Its flight sheet is in %1.</source>
        <translation>Ihr Flugdatenblatt ist in %1.</translation>
    </message>
    <message>
        <source>sonde %1: %2 It is offered again.</source>
        <translation>Sonde %1: %2 Sie wird erneut angeboten.</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track; the series stopped before this sonde. --allow-shared-name programs it all the same.</source>
        <translation>Zwei Sonden mit demselben Namen verschmelzen zu einer Spur; die Serie hat vor dieser Sonde angehalten. --allow-shared-name programmiert sie trotzdem.</translation>
    </message>
    <message>
        <source>the series is complete: %1 of %2 sondes programmed now, %3 before.</source>
        <translation>die Serie ist vollständig: %1 von %2 Sonden jetzt programmiert, %3 schon vorher.</translation>
    </message>
    <message>
        <source>the series stopped with %1 of %2 sondes programmed; the same command goes on with the next.</source>
        <translation>die Serie hat mit %1 von %2 programmierten Sonden angehalten; derselbe Befehl macht mit der nächsten weiter.</translation>
    </message>
</context>
<context>
    <name>SeriesList</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are sonde, callsign, identifier and delay</source>
        <translation>unbekannte Spalte „%1“; die Spalten sind sonde, callsign, identifier und delay</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice</source>
        <translation>die Spalte „%1“ ist zweimal genannt</translation>
    </message>
    <message>
        <source>the first line names no column &quot;sonde&quot;</source>
        <translation>die erste Zeile nennt keine Spalte „sonde“</translation>
    </message>
    <message>
        <source>more cells than the first line names columns</source>
        <translation>mehr Zellen, als die erste Zeile Spalten nennt</translation>
    </message>
    <message>
        <source>no sonde on this line</source>
        <translation>keine Sonde in dieser Zeile</translation>
    </message>
    <message>
        <source>the sonde &quot;%1&quot; is in the list twice</source>
        <translation>die Sonde „%1“ steht zweimal in der Liste</translation>
    </message>
    <message>
        <source>the list names no sonde</source>
        <translation>die Liste nennt keine Sonde</translation>
    </message>
    <message>
        <source>the first sonde &quot;%1&quot; holds no number to count up</source>
        <translation>die erste Sonde „%1“ enthält keine Nummer zum Hochzählen</translation>
    </message>
    <message>
        <source>a series has at least one sonde</source>
        <translation>eine Serie hat mindestens eine Sonde</translation>
    </message>
</context>
<context>
    <name>SeriesRun</name>
    <message>
        <source>sonde %1: %2</source>
        <translation>Sonde %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsOptions</name>
    <message>
        <source>Channel %1:</source>
        <translation>Kanal %1:</translation>
    </message>
    <message>
        <source>%1 Default: %2.</source>
        <translation>%1 Standard: %2.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Transmission: radio (Morse with a callsign) or serial.</source>
        <translation>Übertragung: radio (Morse mit Rufzeichen) oder serial.</translation>
    </message>
    <message>
        <source>Milliseconds between transmissions (0-65535).</source>
        <translation>Millisekunden zwischen Sendungen (0-65535).</translation>
    </message>
    <message>
        <source>Milliseconds per Morse dot (1-255), radio mode.</source>
        <translation>Millisekunden je Morsepunkt (1-255), Funkmodus.</translation>
    </message>
    <message>
        <source>Amateur radio callsign, radio mode.</source>
        <translation>Amateurfunk-Rufzeichen, Funkmodus.</translation>
    </message>
    <message>
        <source>Identifier sent in serial mode.</source>
        <translation>Kennung, die im seriellen Modus gesendet wird.</translation>
    </message>
    <message>
        <source>Serial output delimiter.</source>
        <translation>Trennzeichen der seriellen Ausgabe.</translation>
    </message>
    <message>
        <source>Serial output baud rate: 1200, 9600, 300, &quot;1200 Inverted&quot;, &quot;9600 Inverted&quot; or &quot;300 Inverted&quot;.</source>
        <translation>Baudrate der seriellen Ausgabe: 1200, 9600, 300, &quot;1200 Inverted&quot;, &quot;9600 Inverted&quot; oder &quot;300 Inverted&quot;.</translation>
    </message>
    <message>
        <source>Channel N (1-8): off, on, raw, voltage, temperature, pressure, humidity (1-7 only), or manual:X1:X2:Y1:Y2 (volts for 1-7, Hz for 8). Repeatable.</source>
        <translation>Kanal N (1-8): off, on, raw, voltage, temperature, pressure, humidity (nur 1-7) oder manual:X1:X2:Y1:Y2 (Volt für 1-7, Hz für 8). Wiederholbar.</translation>
    </message>
    <message>
        <source>invalid value for --%1: &apos;%2&apos; (expected %3)</source>
        <translation>ungültiger Wert für --%1: &apos;%2&apos; (erwartet %3)</translation>
    </message>
    <message>
        <source>invalid --channel &apos;%1&apos;: %2</source>
        <translation>ungültiges --channel &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>expected N=CALC with N from 1 to 8</source>
        <translation>erwartet N=CALC mit N von 1 bis 8</translation>
    </message>
    <message>
        <source>channel 8 counts a frequency: raw or manual only</source>
        <translation>Kanal 8 zählt eine Frequenz: nur raw oder manual</translation>
    </message>
    <message>
        <source>unknown calculation</source>
        <translation>unbekannte Berechnung</translation>
    </message>
    <message>
        <source>manual takes X1:X2:Y1:Y2</source>
        <translation>manual nimmt X1:X2:Y1:Y2</translation>
    </message>
    <message>
        <source>Start from the setup of this profile instead of the start state; the other options change it.</source>
        <translation>Von den Einstellungen dieses Profils statt vom Startzustand ausgehen; die übrigen Optionen ändern sie.</translation>
    </message>
    <message>
        <source>One field of manual channel N&apos;s calibration record: date, by, reference, certificate or note, the text after the colon as it stands (empty clears the field). Repeatable.</source>
        <translation>Ein Feld des Kalibrierprotokolls des manuellen Kanals N: date, by, reference, certificate oder note, der Text nach dem Doppelpunkt unverändert (leer löscht das Feld). Wiederholbar.</translation>
    </message>
    <message>
        <source>invalid --calibration &apos;%1&apos;: %2</source>
        <translation>ungültiges --calibration &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>expected N=FIELD:TEXT with N from 1 to 8</source>
        <translation>erwartet N=FELD:TEXT mit N von 1 bis 8</translation>
    </message>
    <message>
        <source>unknown field (expected %1)</source>
        <translation>unbekanntes Feld (erwartet %1)</translation>
    </message>
    <message>
        <source>channel %1 is not manual</source>
        <translation>Kanal %1 ist nicht manuell</translation>
    </message>
    <message>
        <source>the field is given twice for channel %1</source>
        <translation>das Feld ist für Kanal %1 zweimal angegeben</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>write the sheet as a PDF to FILE</source>
        <translation>das Blatt als PDF in FILE schreiben</translation>
    </message>
    <message>
        <source>whom a finder of the sonde calls, printed in the sheet&apos;s &quot;If found&quot; box (a line break in TEXT starts a new line); without it the box has room to write by hand</source>
        <translation>wen der Finder der Sonde anrufen soll, gedruckt im Kasten „Falls gefunden“ des Blatts (ein Zeilenumbruch in TEXT beginnt eine neue Zeile); ohne die Option bleibt im Kasten Platz, um es von Hand einzutragen</translation>
    </message>
    <message>
        <source>the programming history holds no successful attempt</source>
        <translation>der Programmierverlauf enthält keinen erfolgreichen Versuch</translation>
    </message>
    <message>
        <source>no attempt %1 in the programming history</source>
        <translation>kein Versuch %1 im Programmierverlauf</translation>
    </message>
    <message>
        <source>attempt %1 did not program its sonde; a flight sheet is only for a successful attempt</source>
        <translation>Versuch %1 hat seine Sonde nicht programmiert; ein Flugdatenblatt gibt es nur für einen erfolgreichen Versuch</translation>
    </message>
    <message>
        <source>Writes the flight sheet of a successful attempt (the newest when no ID is given) as a one-page PDF, A4 or Letter as the locale uses: the sonde, when it was programmed, the transmission settings, what each channel sends and its equation, the setup string with the echo&apos;s verdict, the configuration string and an &quot;If found&quot; box. The file is written whole or not at all.</source>
        <translation>Schreibt das Flugdatenblatt eines erfolgreichen Versuchs (des neuesten, wenn keine ID angegeben ist) als einseitiges PDF, in A4 oder Letter, wie das Gebietsschema es verwendet: die Sonde, wann sie programmiert wurde, die Übertragungseinstellungen, was jeder Kanal sendet und seine Gleichung, den Setup-String mit dem Urteil über das Echo, den Konfigurationsstring und einen Kasten „Falls gefunden“. Die Datei wird ganz oder gar nicht geschrieben.</translation>
    </message>
    <message>
        <source>the attempt&apos;s id, as history --json gives it</source>
        <translation>die ID des Versuchs, wie history --json sie angibt</translation>
    </message>
    <message>
        <source>missing --pdf FILE</source>
        <translation>--pdf FILE fehlt</translation>
    </message>
    <message>
        <source>the flight sheet was not written: %1</source>
        <translation>das Flugdatenblatt wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>The flight sheet of attempt %1 is in %2.</source>
        <translation>Das Flugdatenblatt von Versuch %1 ist in %2.</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>cannot make the link %1</source>
        <translation>kann den Link %1 nicht anlegen</translation>
    </message>
    <message>
        <source>A Nimbrel-K5 sonde on a pseudo-terminal. Prints the device path on the first line of standard
output, answers every setup string sent to it at %1 baud with its echo (one sent at another
speed with garble), and tells on standard error what it received. Runs until interrupted
(SIGINT, SIGTERM or SIGHUP).</source>
        <translation>Eine Nimbrel-K5-Sonde an einem Pseudoterminal. Gibt den Gerätepfad in der ersten Zeile der
Standardausgabe aus, beantwortet jeden mit %1 Baud gesendeten Setup-String mit seinem Echo
(einen mit anderer Geschwindigkeit gesendeten mit Zeichensalat) und meldet auf der
Standardfehlerausgabe, was sie empfangen hat. Läuft bis zur Unterbrechung
(SIGINT, SIGTERM oder SIGHUP).</translation>
    </message>
    <message>
        <source>Make PATH a symbolic link to the device while running.</source>
        <translation>Während des Laufs PATH als symbolischen Link auf das Gerät anlegen.</translation>
    </message>
    <message>
        <source>Misbehave: silent, lowercase, stray-dollar, short or hangup-after=K; loopback (send every byte back at once, as a loopback plug does); noisy=P (change each byte sent back with probability P, 0 to 1). Given more than once, the faults add up.</source>
        <translation>Fehlverhalten: silent, lowercase, stray-dollar, short oder hangup-after=K; loopback (jedes Byte sofort zurücksenden, wie ein Loopback-Stecker); noisy=P (jedes zurückgesendete Byte mit Wahrscheinlichkeit P, 0 bis 1, verändern). Mehrfach angegeben, addieren sich die Fehler.</translation>
    </message>
    <message>
        <source>unknown fault &quot;%1&quot;</source>
        <translation>unbekannter Fehler &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SiteSettings</name>
    <message>
        <source>Set for every user of this machine and locked in %1</source>
        <translation>Für alle Benutzer dieses Rechners festgelegt und gesperrt in %1</translation>
    </message>
</context>
<context>
    <name>StationSync</name>
    <message>
        <source>this programming history is station &quot;%1&quot;&apos;s, not &quot;%2&quot;&apos;s: it was copied from there; this station needs a history of its own</source>
        <translation>dieser Programmierverlauf gehört der Station „%1“, nicht „%2“: Er wurde von dort kopiert; diese Station braucht einen eigenen Verlauf</translation>
    </message>
    <message>
        <source>no server answered (%1)</source>
        <translation>kein Server hat geantwortet (%1)</translation>
    </message>
    <message>
        <source>the server refused the login (%1)</source>
        <translation>der Server hat die Anmeldung abgelehnt (%1)</translation>
    </message>
    <message>
        <source>TLS failed (%1)</source>
        <translation>TLS ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>the database refused a row (%1)</source>
        <translation>die Datenbank hat eine Zeile abgelehnt (%1)</translation>
    </message>
    <message>
        <source>the server failed (%1)</source>
        <translation>der Server ist fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>SupportReport</name>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Compiler: %1</source>
        <translation>Compiler: %1</translation>
    </message>
    <message>
        <source>Build type: %1</source>
        <translation>Build-Typ: %1</translation>
    </message>
    <message>
        <source>Qt built against: %1</source>
        <translation>Erstellt mit Qt: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <source>Kernel: %1 %2</source>
        <translation>Kernel: %1 %2</translation>
    </message>
    <message>
        <source>Qt run with: %1</source>
        <translation>Qt zur Laufzeit: %1</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Gebietsschema</translation>
    </message>
    <message>
        <source>System locale: %1</source>
        <translation>Gebietsschema des Systems: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Sprachen: %1</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
    <message>
        <source>Serial devices</source>
        <translation>Serielle Geräte</translation>
    </message>
    <message>
        <source>This machine knows no serial device.</source>
        <translation>Dieser Rechner kennt kein serielles Gerät.</translation>
    </message>
    <message>
        <source>   driver: %1</source>
        <translation>   Treiber: %1</translation>
    </message>
    <message>
        <source>   held open by: %1</source>
        <translation>   offen gehalten von: %1</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Not known on this system.</source>
        <translation>Auf diesem System nicht bekannt.</translation>
    </message>
    <message>
        <source>Latest attempts</source>
        <translation>Letzte Versuche</translation>
    </message>
    <message>
        <source>Programming history: %1</source>
        <translation>Programmierverlauf: %1</translation>
    </message>
    <message>
        <source>The programming history cannot be read: %1</source>
        <translation>Der Programmierverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No attempt is recorded.</source>
        <translation>Kein Versuch aufgezeichnet.</translation>
    </message>
    <message>
        <source>Port check</source>
        <translation>Portprüfung</translation>
    </message>
    <message>
        <source>No port has been used yet.</source>
        <translation>Noch kein Port benutzt.</translation>
    </message>
    <message>
        <source>Port check of %1</source>
        <translation>Portprüfung von %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>There is no settings file.</source>
        <translation>Es gibt keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 support report, written %2</source>
        <translation>%1: Supportbericht, geschrieben %2</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>größer als 64 KiB</translation>
    </message>
    <message>
        <source>this file belongs to the programming history; write the report to another file</source>
        <translation>diese Datei gehört zum Programmierverlauf; schreiben Sie den Supportbericht in eine andere Datei</translation>
    </message>
    <message>
        <source>Not checked: the port&apos;s name is not UTF-8 text.</source>
        <translation>Nicht geprüft: Der Name des Ports ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Site settings</source>
        <translation>Einstellungen des Standorts</translation>
    </message>
    <message>
        <source>The machine&apos;s settings file: %1</source>
        <translation>Einstellungsdatei des Rechners: %1</translation>
    </message>
    <message>
        <source>from the site, locked</source>
        <translation>vom Standort, gesperrt</translation>
    </message>
    <message>
        <source>from the site</source>
        <translation>vom Standort</translation>
    </message>
    <message>
        <source>the user&apos;s own</source>
        <translation>vom Benutzer selbst</translation>
    </message>
    <message>
        <source>Station network</source>
        <translation>Stationsnetz</translation>
    </message>
    <message>
        <source>No server configured.</source>
        <translation>Kein Server eingerichtet.</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Last sync: %1 to %2</source>
        <translation>Letzter Abgleich: %1 mit %2</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Letzter Abgleich: nie</translation>
    </message>
</context>
<context>
    <name>SupportReportSaving</name>
    <message>
        <source>Save Support Report</source>
        <translation>Supportbericht speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The support report was not written:

   %1</source>
        <translation>Der Supportbericht wurde nicht geschrieben:

   %1</translation>
    </message>
    <message>
        <source>The support report is in %1.</source>
        <translation>Der Supportbericht liegt in %1.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>the connection to %1 is not verified TLS (Network/AllowPlaintext)</source>
        <translation>die Verbindung zu %1 ist kein geprüftes TLS (Network/AllowPlaintext)</translation>
    </message>
    <message>
        <source>Sends every attempt of the programming history that the station network&apos;s server lacks, and the end of every attempt it holds unfinished, in batches of %1, each one transaction; what the server holds already is not sent again. The server is the setting Network/Connection, the station its login role; the password is in libpq&apos;s password file or service file, never in the setting.</source>
        <translation>Sendet jeden Versuch des Programmierverlaufs, der dem Server des Stationsnetzes fehlt, und das Ende jedes Versuchs, den er unbeendet hält, in Paketen zu %1, jedes eine Transaktion; was der Server schon hält, wird nicht noch einmal gesendet. Der Server ist die Einstellung Network/Connection, die Station ihre Anmelderolle; das Passwort steht in der Passwortdatei oder Dienstdatei von libpq, nie in der Einstellung.</translation>
    </message>
    <message>
        <source>station setup prints the SQL that sets up the station network&apos;s database: its tables, the group role nimbrel_k5_station and row-level security, so that each station inserts and completes only its own attempts, reads every station&apos;s, and nobody changes another&apos;s or deletes any; with --station a login role for each station named. With --apply it runs them instead, connected as the database&apos;s owner.</source>
        <translation>station setup gibt das SQL aus, das die Datenbank des Stationsnetzes einrichtet: ihre Tabellen, die Gruppenrolle nimbrel_k5_station und Sicherheit auf Zeilenebene, sodass jede Station nur ihre eigenen Versuche einfügt und abschließt, die aller Stationen liest und niemand die einer anderen ändert oder irgendeine löscht; mit --station eine Anmelderolle für jede genannte Station. Mit --apply führt es sie stattdessen aus, verbunden als Eigentümer der Datenbank.</translation>
    </message>
    <message>
        <source>Make a login role for the station NAME (repeatable).</source>
        <translation>Legt eine Anmelderolle für die Station NAME an (wiederholbar).</translation>
    </message>
    <message>
        <source>Run the statements on the server instead of printing them.</source>
        <translation>Führt die Anweisungen auf dem Server aus, statt sie auszugeben.</translation>
    </message>
    <message>
        <source>give what to do: station setup</source>
        <translation>geben Sie an, was zu tun ist: station setup</translation>
    </message>
    <message>
        <source>%1: the station network is set up</source>
        <translation>%1: das Stationsnetz ist eingerichtet</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempts sent, %2 completed, %3 there already</source>
        <translation>
            <numerusform>%1: %n Versuch gesendet, %2 abgeschlossen, %3 schon vorhanden</numerusform>
            <numerusform>%1: %n Versuche gesendet, %2 abgeschlossen, %3 schon vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <source>setup, the one action there is.</source>
        <translation>setup, die einzige Aktion.</translation>
    </message>
</context>
<context>
    <name>SyncSchedule</name>
    <message>
        <source>The station network&apos;s sync failed: %1. It is tried again later; nothing is lost.</source>
        <translation>Der Abgleich mit dem Stationsnetz ist fehlgeschlagen: %1. Er wird später erneut versucht; nichts geht verloren.</translation>
    </message>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, no sync yet</source>
        <translation>
            <numerusform>Netz: %n Versuch noch nicht gesendet, noch kein Abgleich</numerusform>
            <numerusform>Netz: %n Versuche noch nicht gesendet, noch kein Abgleich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, last sync %1</source>
        <translation>
            <numerusform>Netz: %n Versuch noch nicht gesendet, letzter Abgleich %1</numerusform>
            <numerusform>Netz: %n Versuche noch nicht gesendet, letzter Abgleich %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this box</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Web address: %1</source>
        <translation>Adresse im Web: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the program&apos;s name, then its version line</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TCalibrationPlot</name>
    <message>
        <source>Calibration line</source>
        <translation>Kalibriergerade</translation>
    </message>
    <message>
        <source>Calibration points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <source>Value sent</source>
        <translation>Gesendeter Wert</translation>
    </message>
    <message>
        <source>Deviation (right axis)</source>
        <translation>Abweichung (rechte Achse)</translation>
    </message>
    <message>
        <source>Not representable</source>
        <translation>Nicht darstellbar</translation>
    </message>
    <message>
        <source>Calibrated value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
</context>
<context>
    <name>TCalibrationRecordFields</name>
    <message>
        <source>When the calibration was made</source>
        <translation>Wann kalibriert wurde</translation>
    </message>
    <message>
        <source>Enter the day the two calibration points were measured</source>
        <translation>Geben Sie den Tag ein, an dem die beiden Kalibrierpunkte gemessen wurden</translation>
    </message>
    <message>
        <source>Who calibrated</source>
        <translation>Wer kalibriert hat</translation>
    </message>
    <message>
        <source>Enter who measured the two calibration points</source>
        <translation>Geben Sie ein, wer die beiden Kalibrierpunkte gemessen hat</translation>
    </message>
    <message>
        <source>The reference instrument</source>
        <translation>Das Referenzinstrument</translation>
    </message>
    <message>
        <source>Enter the instrument the calibration was measured against</source>
        <translation>Geben Sie das Instrument ein, gegen das kalibriert wurde</translation>
    </message>
    <message>
        <source>The reference instrument&apos;s certificate</source>
        <translation>Das Zertifikat des Referenzinstruments</translation>
    </message>
    <message>
        <source>Enter the certificate number of the reference instrument</source>
        <translation>Geben Sie die Zertifikatsnummer des Referenzinstruments ein</translation>
    </message>
    <message>
        <source>A note on the calibration</source>
        <translation>Eine Notiz zur Kalibrierung</translation>
    </message>
    <message>
        <source>Enter anything else to keep with this calibration</source>
        <translation>Geben Sie ein, was sonst zu dieser Kalibrierung festzuhalten ist</translation>
    </message>
    <message>
        <source>Calibration record</source>
        <translation>Kalibrierprotokoll</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
</context>
<context>
    <name>TCalibrationView</name>
    <message>
        <source>Voltage (V)</source>
        <translation>Spannung (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenz (Hz)</translation>
    </message>
    <message>
        <source>Calibration plot</source>
        <translation>Kalibrierdiagramm</translation>
    </message>
    <message>
        <source>What the sonde sends</source>
        <translation>Was die Sonde sendet</translation>
    </message>
    <message>
        <source>What the sonde sends for a voltage</source>
        <translation>Was die Sonde bei einer Spannung sendet</translation>
    </message>
    <message>
        <source>What the sonde sends for a frequency</source>
        <translation>Was die Sonde bei einer Frequenz sendet</translation>
    </message>
    <message>
        <source>A voltage the sensor gives</source>
        <translation>Eine Spannung des Sensors</translation>
    </message>
    <message>
        <source>Type a voltage to see the value the sonde sends for it</source>
        <translation>Geben Sie eine Spannung ein, um den Wert zu sehen, den die Sonde dafür sendet</translation>
    </message>
    <message>
        <source>A frequency the sensor gives</source>
        <translation>Eine Frequenz des Sensors</translation>
    </message>
    <message>
        <source>Type a frequency to see the value the sonde sends for it</source>
        <translation>Geben Sie eine Frequenz ein, um den Wert zu sehen, den die Sonde dafür sendet</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Not a voltage</source>
        <translation>Keine Spannung</translation>
    </message>
    <message>
        <source>Not a frequency</source>
        <translation>Keine Frequenz</translation>
    </message>
    <message>
        <source>Outside the converter&apos;s range, 0 V to %1 V</source>
        <translation>Außerhalb des Wandlerbereichs, 0 V bis %1 V</translation>
    </message>
    <message>
        <source>Outside the counter&apos;s range, 0 Hz to %1 Hz</source>
        <translation>Außerhalb des Zählerbereichs, 0 Hz bis %1 Hz</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>Rohwert %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>At %1 the sonde sends a value outside what the equation can represent</source>
        <translation>Bei %1 sendet die Sonde einen Wert außerhalb dessen, was die Gleichung darstellen kann</translation>
    </message>
    <message>
        <source>At %1 the sonde sends %2 (exactly %3)</source>
        <translation>Bei %1 sendet die Sonde %2 (genau %3)</translation>
    </message>
    <message>
        <source>%1
Equation: %2
%3</source>
        <translation>%1
Gleichung: %2
%3</translation>
    </message>
    <message>
        <source>%1
Equation: %2</source>
        <translation>%1
Gleichung: %2</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Gleichung: %1</translation>
    </message>
</context>
<context>
    <name>TChannelConfigDisplay</name>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Channel %1 calculation</source>
        <translation>Berechnung Kanal %1</translation>
    </message>
    <message>
        <source>Click to change the calculation of channel %1</source>
        <translation>Klicken, um die Berechnung von Kanal %1 zu ändern</translation>
    </message>
    <message>
        <source>Click, or press Space, to choose how channel %1 is calculated</source>
        <translation>Klicken oder Leertaste drücken, um die Berechnung von Kanal %1 zu wählen</translation>
    </message>
</context>
<context>
    <name>TChannelWizardForm</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Manual - LINEAR FIT</source>
        <translation>Manuell - LINEARE ANPASSUNG</translation>
    </message>
    <message>
        <source>Use a custom equation</source>
        <translation>Eigene Gleichung verwenden</translation>
    </message>
    <message>
        <source>Select Manual to generate a linear equation for a custom sensor</source>
        <translation>Wählen Sie Manuell, um eine lineare Gleichung für einen eigenen Sensor zu erzeugen</translation>
    </message>
    <message>
        <source>Calibration points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <source>Sensor Min</source>
        <translation>Sensor-Min</translation>
    </message>
    <message>
        <source>Sensor Max</source>
        <translation>Sensor-Max</translation>
    </message>
    <message>
        <source>Calibrated Value</source>
        <translation>Kalibrierwert</translation>
    </message>
    <message>
        <source>%1, Sensor Min</source>
        <translation>%1, Sensor-Min</translation>
    </message>
    <message>
        <source>%1, Sensor Max</source>
        <translation>%1, Sensor-Max</translation>
    </message>
    <message>
        <source>Calibrated Value, Sensor Min</source>
        <translation>Kalibrierwert, Sensor-Min</translation>
    </message>
    <message>
        <source>Calibrated Value, Sensor Max</source>
        <translation>Kalibrierwert, Sensor-Max</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>Accept these settings</source>
        <translation>Diese Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Forget changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Diese Änderungen verwerfen</translation>
    </message>
    <message>
        <source>%1, channel %2</source>
        <translation>%1, Kanal %2</translation>
    </message>
    <message>
        <source>Frequency Channel Configuration</source>
        <translation>Frequenzkanal-Konfiguration</translation>
    </message>
    <message>
        <source>Raw Frequency Values</source>
        <translation>Frequenz-Rohwerte</translation>
    </message>
    <message>
        <source>Send the raw value</source>
        <translation>Rohwert senden</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Voltage Channel Configuration</source>
        <translation>Spannungskanal-Konfiguration</translation>
    </message>
    <message>
        <source>Standard Equation</source>
        <translation>Standardgleichung</translation>
    </message>
    <message>
        <source>Use a predefined equation</source>
        <translation>Vordefinierte Gleichung verwenden</translation>
    </message>
    <message>
        <source>Select Standard to use an equation predefined at Veltrona</source>
        <translation>Wählen Sie Standardgleichung, um eine von Veltrona vordefinierte Gleichung zu verwenden</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
</context>
<context>
    <name>TFlightSheetDialog</name>
    <message>
        <source>Flight Sheet</source>
        <translation>Flugdatenblatt</translation>
    </message>
    <message>
        <source>If the sonde is found, its finder is asked to &amp;contact:</source>
        <translation>Wird die Sonde gefunden, bittet das Blatt, sich zu &amp;melden bei:</translation>
    </message>
    <message>
        <source>Contact if found</source>
        <translation>Kontakt, falls gefunden</translation>
    </message>
    <message>
        <source>Printed in the sheet&apos;s &quot;If found&quot; box, one line each; kept for the next sheet</source>
        <translation>Im Kasten „Falls gefunden“ des Blatts gedruckt, je Zeile eine; für das nächste Blatt behalten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>Save Flight Sheet</source>
        <translation>Flugdatenblatt speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The flight sheet was not written:

   %1</source>
        <translation>Das Flugdatenblatt wurde nicht geschrieben:

   %1</translation>
    </message>
</context>
<context>
    <name>THistoryListModel</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Callsign / Identifier</source>
        <translation>Rufzeichen / Kennung</translation>
    </message>
    <message>
        <source>Configuration String</source>
        <translation>Konfigurationsstring</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sonde</source>
        <translation>Sonde</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>Programming History</source>
        <translation>Programmierverlauf</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected attempt&apos;s configuration string (Ctrl+C)</source>
        <translation>Konfigurationsstring des gewählten Versuchs kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>What the selected attempt sent and received, and when (Enter)</source>
        <translation>Was der gewählte Versuch wann gesendet und empfangen hat (Eingabe)</translation>
    </message>
    <message>
        <source>Export Programming History</source>
        <translation>Programmierverlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No programming attempt recorded yet</source>
        <translation>Noch kein Programmierversuch aufgezeichnet</translation>
    </message>
    <message>
        <source>1 attempt</source>
        <translation>1 Versuch</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>The programming history was not exported:

   %1</source>
        <translation>Der Programmierverlauf wurde nicht exportiert:

   %1</translation>
    </message>
    <message>
        <source>The programming history cannot be read (%1)</source>
        <translation>Der Programmierverlauf kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>&amp;Sonde:</source>
        <translation>&amp;Sonde:</translation>
    </message>
    <message>
        <source>Sonde</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Show only the attempts of the sonde with this label</source>
        <translation>Nur die Versuche der Sonde mit dieser Beschriftung zeigen</translation>
    </message>
    <message>
        <source>No attempt of sonde &quot;%1&quot; recorded</source>
        <translation>Kein Versuch der Sonde &quot;%1&quot; aufgezeichnet</translation>
    </message>
    <message>
        <source>&amp;Flight Sheet...</source>
        <translation>&amp;Flugdatenblatt...</translation>
    </message>
    <message>
        <source>Print the selected attempt&apos;s flight sheet, or save it as a PDF</source>
        <translation>Das Flugdatenblatt des gewählten Versuchs drucken oder als PDF speichern</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Configure a Nimbrel-K5</source>
        <translation>Nimbrel-K5 konfigurieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Programming &amp;History...</source>
        <translation>Programmier&amp;verlauf...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;COM Port</source>
        <translation>&amp;COM-Port</translation>
    </message>
    <message>
        <source>&amp;Search for com ports</source>
        <translation>COM-P&amp;orts suchen</translation>
    </message>
    <message>
        <source>Check &amp;Port...</source>
        <translation>&amp;Port prüfen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Programming &amp;Instructions</source>
        <translation>Programmier&amp;anleitung</translation>
    </message>
    <message>
        <source>Save Support &amp;Report...</source>
        <translation>Supportbe&amp;richt speichern...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Data Transmission</source>
        <translation>Datenübertragung</translation>
    </message>
    <message>
        <source>Delay between transmissions:</source>
        <translation>Pause zwischen Sendungen:</translation>
    </message>
    <message>
        <source>msec (0 - 65535)</source>
        <translation>ms (0 - 65535)</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Transmit data via radio</source>
        <translation>Daten per Funk senden</translation>
    </message>
    <message>
        <source>Select Radio to enable data transmissions in Morse Code via radio</source>
        <translation>Wählen Sie Funk, um Daten als Morsecode per Funk zu senden</translation>
    </message>
    <message>
        <source>Radio settings</source>
        <translation>Funkeinstellungen</translation>
    </message>
    <message>
        <source>Morse Speed</source>
        <translation>Morsetempo</translation>
    </message>
    <message>
        <source>dot =</source>
        <translation>Punkt =</translation>
    </message>
    <message>
        <source>Morse Speed: dot (msec)</source>
        <translation>Morsetempo: Punkt (ms)</translation>
    </message>
    <message>
        <source>msec (1-255)</source>
        <translation>ms (1-255)</translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Rufzeichen:</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serieller Port</translation>
    </message>
    <message>
        <source>Transmit data via serial port</source>
        <translation>Daten über seriellen Port senden</translation>
    </message>
    <message>
        <source>Select serial port to transmit data digitally via the serial port</source>
        <translation>Wählen Sie Serieller Port, um Daten digital über den seriellen Port zu senden</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Einstellungen serieller Port</translation>
    </message>
    <message>
        <source>Comma  Delimited</source>
        <translation>Komma als Trennzeichen</translation>
    </message>
    <message>
        <source>Separates data points with commas</source>
        <translation>Trennt Messwerte durch Kommas</translation>
    </message>
    <message>
        <source>Separates data points with commas in serial data transmission</source>
        <translation>Trennt bei serieller Datenübertragung die Messwerte durch Kommas</translation>
    </message>
    <message>
        <source>Tab  Delimited</source>
        <translation>Tabulator als Trennzeichen</translation>
    </message>
    <message>
        <source>Separates data points with tabs</source>
        <translation>Trennt Messwerte durch Tabulatorzeichen</translation>
    </message>
    <message>
        <source>Separates data points with tab characters in serial data transmission</source>
        <translation>Trennt bei serieller Datenübertragung die Messwerte durch Tabulatorzeichen</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>The baud rate of the sonde&apos;s serial output</source>
        <translation>Die Baudrate der seriellen Ausgabe der Sonde</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Kennung:</translation>
    </message>
    <message>
        <source>Channel Configuration</source>
        <translation>Kanalkonfiguration</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Program the Nimbrel</source>
        <translation>Nimbrel programmieren</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>Program Sonde</source>
        <translation>Sonde programmieren</translation>
    </message>
    <message>
        <source>Check the settings and program the sonde on the port above</source>
        <translation>Einstellungen prüfen und die Sonde am obigen Port programmieren</translation>
    </message>
    <message>
        <source>Select a serial port or type its device path</source>
        <translation>Seriellen Port wählen oder Gerätepfad eintippen</translation>
    </message>
    <message>
        <source>Select the port to use to program the Nimbrel, or type a device path such as /dev/ttyUSB0</source>
        <translation>Wählen Sie den Port, an dem die Nimbrel programmiert wird, oder tippen Sie einen Gerätepfad wie /dev/ttyUSB0 ein</translation>
    </message>
    <message>
        <source>Error! Cannot open this port</source>
        <translation>Fehler! Port lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>There was an error opening the COM port</source>
        <translation>Beim Öffnen des COM-Ports ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Error! Cannot write to this port</source>
        <translation>Fehler! Schreiben auf den Port unmöglich</translation>
    </message>
    <message>
        <source>Error programming sonde:

   %1</source>
        <translation>Fehler beim Programmieren der Sonde:

   %1</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>Ha&amp;ndbuch</translation>
    </message>
    <message>
        <source>Only a profile (.k5p) opens when dropped here</source>
        <translation>Hier abgelegt öffnet sich nur ein Profil (.k5p)</translation>
    </message>
    <message>
        <source>Program a Se&amp;ries...</source>
        <translation>Se&amp;rie programmieren...</translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>This page is not yet translated into your language; it is shown in English.</source>
        <translation>Diese Seite ist noch nicht in Ihre Sprache übersetzt; sie wird auf Englisch gezeigt.</translation>
    </message>
    <message>
        <source>Manual page</source>
        <translation>Handbuchseite</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n sections.</source>
        <translation>
            <numerusform>In %n Abschnitt gefunden.</numerusform>
            <numerusform>In %n Abschnitten gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNetworkStatus</name>
    <message>
        <source>Station network</source>
        <translation>Stationsnetz</translation>
    </message>
    <message>
        <source>%1; the last sync failed: %2</source>
        <translation>%1; der letzte Abgleich ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>TPortCheckDlg</name>
    <message>
        <source>A &amp;loopback plug is on the cable in place of the sonde</source>
        <translation>Ein &amp;Loopback-Stecker steckt statt der Sonde am Kabel</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>P&amp;rüfen</translation>
    </message>
    <message>
        <source>Check Port</source>
        <translation>Port prüfen</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Loopback plug</source>
        <translation>Loopback-Stecker</translation>
    </message>
    <message>
        <source>Program the sonde</source>
        <translation>Sonde programmieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check report</source>
        <translation>Prüfbericht</translation>
    </message>
    <message>
        <source>Program the &amp;sonde with the main window&apos;s settings</source>
        <translation>Die &amp;Sonde mit den Einstellungen des Hauptfensters programmieren</translation>
    </message>
    <message>
        <source>The main window&apos;s settings are refused: nothing was sent to the sonde.</source>
        <translation>Die Einstellungen des Hauptfensters sind abgelehnt: An die Sonde wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>TProfileFiles</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Letzte Profile</translation>
    </message>
    <message>
        <source>Open Profile</source>
        <translation>Profil öffnen</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Cannot open the profile:

   %1</source>
        <translation>Das Profil kann nicht geöffnet werden:

   %1</translation>
    </message>
    <message>
        <source>This is not a profile the programmer takes:

   %1</source>
        <translation>Dies ist kein Profil, das der Programmer annimmt:

   %1</translation>
    </message>
    <message>
        <source>The profile was not saved:

   %1</source>
        <translation>Das Profil wurde nicht gespeichert:

   %1</translation>
    </message>
    <message>
        <source>Nimbrel-K5 profiles (*.k5p)</source>
        <translation>Nimbrel-K5-Profile (*.k5p)</translation>
    </message>
</context>
<context>
    <name>TProgramDlg</name>
    <message>
        <source>Programming the Nimbrel</source>
        <translation>Nimbrel wird programmiert</translation>
    </message>
    <message>
        <source>Programming progress</source>
        <translation>Programmierfortschritt</translation>
    </message>
    <message>
        <source>How far the setup string has been sent and checked</source>
        <translation>Wie weit der Setup-String gesendet und geprüft ist</translation>
    </message>
    <message>
        <source>Programming progress: %1</source>
        <translation>Programmierfortschritt: %1</translation>
    </message>
</context>
<context>
    <name>TProgramExchange</name>
    <message>
        <source>Sending configuration</source>
        <translation>Konfiguration wird gesendet</translation>
    </message>
    <message>
        <source>Waiting for response</source>
        <translation>Warten auf Antwort</translation>
    </message>
</context>
<context>
    <name>TProgramSuccessfulDlg</name>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>The Nimbrel has been successfully programmed.</source>
        <translation>Die Nimbrel wurde erfolgreich programmiert.</translation>
    </message>
    <message>
        <source>You can copy this configuration string directly into</source>
        <translation>Diesen Konfigurationsstring können Sie direkt in</translation>
    </message>
    <message>
        <source>Skyledger:</source>
        <translation>Skyledger kopieren:</translation>
    </message>
    <message>
        <source>The configuration string to enter in Skyledger; it cannot be changed here</source>
        <translation>Der Konfigurationsstring für Skyledger; er kann hier nicht geändert werden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the configuration string</source>
        <translation>Konfigurationsstring kopieren</translation>
    </message>
    <message>
        <source>Put the configuration string on the clipboard, to paste it into Skyledger</source>
        <translation>Den Konfigurationsstring in die Zwischenablage legen, um ihn in Skyledger einzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Diesen Dialog schließen</translation>
    </message>
    <message>
        <source>&amp;Flight Sheet...</source>
        <translation>&amp;Flugdatenblatt...</translation>
    </message>
    <message>
        <source>Print the flight sheet</source>
        <translation>Das Flugdatenblatt drucken</translation>
    </message>
    <message>
        <source>Print this sonde&apos;s flight sheet, or save it as a PDF, to keep with the payload and the launch record</source>
        <translation>Das Flugdatenblatt dieser Sonde drucken oder als PDF speichern, für die Nutzlast und das Startprotokoll</translation>
    </message>
    <message>
        <source>The configuration string is copied.</source>
        <translation>Der Konfigurationsstring ist kopiert.</translation>
    </message>
</context>
<context>
    <name>TProgrammingInstructionsDlg</name>
    <message>
        <source>  1. Set up the Nimbrel transmission and channel parameters.</source>
        <translation>  1. Stellen Sie die Übertragungs- und Kanalparameter der Nimbrel ein.</translation>
    </message>
    <message>
        <source>  2. Connect the Nimbrel to a serial port, using the supplied cable.</source>
        <translation>  2. Verbinden Sie die Nimbrel mit dem mitgelieferten Kabel mit einem seriellen Port.</translation>
    </message>
    <message>
        <source>  3. Select the same serial port under &quot;Com Port&quot;.
        Note: You can also type the name of the port, or attempt to
        search for it from the main menu.</source>
        <translation>  3. Wählen Sie denselben seriellen Port unter „COM-Port“.
        Hinweis: Sie können den Portnamen auch eintippen oder versuchen,
        ihn über das Hauptmenü zu suchen.</translation>
    </message>
    <message>
        <source>  4. Turn the Nimbrel on.</source>
        <translation>  4. Schalten Sie die Nimbrel ein.</translation>
    </message>
    <message>
        <source>  5. Wait for the Nimbrel transmission light to come on, and then go off.</source>
        <translation>  5. Warten Sie, bis die Sendeleuchte der Nimbrel aufleuchtet und wieder erlischt.</translation>
    </message>
    <message>
        <source>  6. Within the next 10 seconds, press the &quot;Program Sonde&quot; button.</source>
        <translation>  6. Drücken Sie innerhalb der nächsten 10 Sekunden die Schaltfläche „Sonde programmieren“.</translation>
    </message>
    <message>
        <source>  7. If all goes well, you will be presented with a configuration string to use
        with the Skyledger program, available at %1.
        </source>
        <translation>  7. Wenn alles gut geht, erhalten Sie einen Konfigurationsstring für
        das Programm Skyledger, erhältlich unter %1.
        </translation>
    </message>
    <message>
        <source>        Note: If programming is not successful, turn off the Nimbrel,
        address the errors presented, and start again at step 4.</source>
        <translation>        Hinweis: Schlägt die Programmierung fehl, schalten Sie die Nimbrel aus,
        beheben Sie die angezeigten Fehler und beginnen Sie wieder bei Schritt 4.</translation>
    </message>
    <message>
        <source>How to program the Nimbrel-K5</source>
        <translation>So programmieren Sie die Nimbrel-K5</translation>
    </message>
    <message>
        <source>Programming Instructions</source>
        <translation>Programmieranleitung</translation>
    </message>
</context>
<context>
    <name>TSerialPortDlg</name>
    <message>
        <source>Searching for serial ports: Finished.</source>
        <translation>Suche nach seriellen Ports: Fertig.</translation>
    </message>
    <message>
        <source>You may select from the following ports:</source>
        <translation>Sie können einen der folgenden Ports wählen:</translation>
    </message>
    <message>
        <source>&amp;Find by cable</source>
        <translation>Per &amp;Kabel finden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Searching serial ports</source>
        <translation>Serielle Ports werden gesucht</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Suchfortschritt</translation>
    </message>
    <message>
        <source>The ports that opened; the one selected goes to the port field</source>
        <translation>Die Ports, die sich öffnen ließen; der gewählte kommt ins Portfeld</translation>
    </message>
    <message>
        <source>Take the selected port into the port field</source>
        <translation>Den gewählten Port ins Portfeld übernehmen</translation>
    </message>
    <message>
        <source>Find by cable</source>
        <translation>Per Kabel finden</translation>
    </message>
    <message>
        <source>Finding by cable</source>
        <translation>Suche per Kabel</translation>
    </message>
</context>
<context>
    <name>TSeriesDialog</name>
    <message>
        <source>Program a Series</source>
        <translation>Serie programmieren</translation>
    </message>
    <message>
        <source>&amp;Sondes, one a line after a line naming the columns (sonde, and optionally callsign, identifier and delay):</source>
        <translation>&amp;Sonden, eine je Zeile nach einer Zeile, die die Spalten nennt (sonde, wahlweise callsign, identifier und delay):</translation>
    </message>
    <message>
        <source>Sondes</source>
        <translation>Sonden</translation>
    </message>
    <message>
        <source>A list as the command line&apos;s series takes it: a first line naming the columns, then one sonde a line</source>
        <translation>Eine Liste, wie sie series der Befehlszeile nimmt: eine erste Zeile, die die Spalten nennt, dann eine Sonde je Zeile</translation>
    </message>
    <message>
        <source>Save flight sheets in &amp;folder:</source>
        <translation>Flugdatenblätter im &amp;Ordner speichern:</translation>
    </message>
    <message>
        <source>Flight sheets folder</source>
        <translation>Ordner der Flugdatenblätter</translation>
    </message>
    <message>
        <source>Empty saves no sheet</source>
        <translation>Leer speichert kein Blatt</translation>
    </message>
    <message>
        <source>Series status</source>
        <translation>Stand der Serie</translation>
    </message>
    <message>
        <source>What the series did</source>
        <translation>Was die Serie getan hat</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>The series did not start: %1</source>
        <translation>Die Serie hat nicht begonnen: %1</translation>
    </message>
    <message>
        <source>Sonde %1: plug its cable in (or out and in again).</source>
        <translation>Sonde %1: Kabel einstecken (oder aus- und wieder einstecken).</translation>
    </message>
    <message>
        <source>Sonde %1: programming through %2.</source>
        <translation>Sonde %1: wird über %2 programmiert.</translation>
    </message>
    <message>
        <source>Sonde %1 is programmed.</source>
        <translation>Sonde %1 ist programmiert.</translation>
    </message>
    <message>
        <source>Sonde %1 is programmed; its flight sheet is in %2.</source>
        <translation>Sonde %1 ist programmiert; ihr Flugdatenblatt ist in %2.</translation>
    </message>
    <message>
        <source>Sonde %1: %2 It is offered again.</source>
        <translation>Sonde %1: %2 Sie wird erneut angeboten.</translation>
    </message>
    <message>
        <source>The series is complete: %1 of %2 sondes programmed now, %3 before.</source>
        <translation>Die Serie ist vollständig: %1 von %2 Sonden jetzt programmiert, %3 schon vorher.</translation>
    </message>
    <message>
        <source>The series stopped with %1 of %2 sondes programmed; Start goes on with the next.</source>
        <translation>Die Serie hat mit %1 von %2 programmierten Sonden angehalten; Starten macht mit der nächsten weiter.</translation>
    </message>
    <message>
        <source>A &amp;list of sondes</source>
        <translation>Eine &amp;Liste von Sonden</translation>
    </message>
    <message>
        <source>The sondes typed below, one a line</source>
        <translation>Die unten eingegebenen Sonden, eine je Zeile</translation>
    </message>
    <message>
        <source>Sondes co&amp;unted up from a first one</source>
        <translation>Sonden von einer ersten an &amp;hochgezählt</translation>
    </message>
    <message>
        <source>The first sonde&apos;s number counts up for each further sonde, as the identifier&apos;s does in serial mode</source>
        <translation>Die Nummer der ersten Sonde wird für jede weitere Sonde hochgezählt, im seriellen Modus auch die der Kennung</translation>
    </message>
    <message>
        <source>F&amp;irst sonde:</source>
        <translation>&amp;Erste Sonde:</translation>
    </message>
    <message>
        <source>First sonde</source>
        <translation>Erste Sonde</translation>
    </message>
    <message>
        <source>The label on the first sonde, with a number in it</source>
        <translation>Die Beschriftung der ersten Sonde, mit einer Nummer darin</translation>
    </message>
    <message>
        <source>&amp;Number of sondes:</source>
        <translation>An&amp;zahl der Sonden:</translation>
    </message>
    <message>
        <source>Number of sondes</source>
        <translation>Anzahl der Sonden</translation>
    </message>
    <message>
        <source>How many sondes the series has</source>
        <translation>Wie viele Sonden die Serie hat</translation>
    </message>
    <message>
        <source>Choose Fol&amp;der...</source>
        <translation>Ordner &amp;wählen...</translation>
    </message>
    <message>
        <source>Chooses the folder the flight sheets are saved in</source>
        <translation>Wählt den Ordner, in dem die Flugdatenblätter gespeichert werden</translation>
    </message>
    <message>
        <source>If a sonde is found, its finder is asked to &amp;contact:</source>
        <translation>Wird eine Sonde gefunden, bittet das Blatt, sich zu &amp;melden bei:</translation>
    </message>
    <message>
        <source>Contact if found</source>
        <translation>Kontakt, falls gefunden</translation>
    </message>
    <message>
        <source>Printed in each sheet&apos;s &quot;If found&quot; box, one line each; kept for the next sheet</source>
        <translation>Im Kasten „Falls gefunden“ jedes Blatts gedruckt, je Zeile eine; für das nächste Blatt behalten</translation>
    </message>
    <message>
        <source>One line for each step of the series, the newest last</source>
        <translation>Eine Zeile je Schritt der Serie, die neueste zuletzt</translation>
    </message>
    <message>
        <source>Starts the series, or goes on with the next sonde not yet programmed</source>
        <translation>Startet die Serie oder macht mit der nächsten noch nicht programmierten Sonde weiter</translation>
    </message>
    <message>
        <source>Stops the series once the sonde being programmed is done</source>
        <translation>Hält die Serie an, sobald die Sonde in Arbeit fertig programmiert ist</translation>
    </message>
    <message>
        <source>Closes the window; a sonde being programmed is interrupted</source>
        <translation>Schließt das Fenster; eine Sonde in Arbeit wird unterbrochen</translation>
    </message>
    <message>
        <source>Save Flight Sheets in Folder</source>
        <translation>Flugdatenblätter im Ordner speichern</translation>
    </message>
</context>
<context>
    <name>TSondeFields</name>
    <message>
        <source>Sonde and Flight</source>
        <translation>Sonde und Flug</translation>
    </message>
    <message>
        <source>&amp;Sonde</source>
        <translation>&amp;Sonde</translation>
    </message>
    <message>
        <source>F&amp;light</source>
        <translation>F&amp;lug</translation>
    </message>
    <message>
        <source>N&amp;ote</source>
        <translation>N&amp;otiz</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde</source>
        <translation>Seriennummer oder Beschriftung auf der Sonde</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde, typed or scanned; it is kept with the attempt</source>
        <translation>Seriennummer oder Beschriftung auf der Sonde, eingetippt oder gescannt; sie wird mit dem Versuch aufgezeichnet</translation>
    </message>
    <message>
        <source>The flight&apos;s name</source>
        <translation>Name des Flugs</translation>
    </message>
    <message>
        <source>The flight&apos;s name, kept with the attempt</source>
        <translation>Name des Flugs, mit dem Versuch aufgezeichnet</translation>
    </message>
    <message>
        <source>A note</source>
        <translation>Eine Notiz</translation>
    </message>
    <message>
        <source>A note kept with the attempt</source>
        <translation>Eine Notiz, mit dem Versuch aufgezeichnet</translation>
    </message>
    <message>
        <source>This site keeps the sonde with each attempt: type or scan its label into &quot;Sonde&quot;.</source>
        <translation>An diesem Startplatz wird zu jedem Versuch die Sonde aufgezeichnet: tippen oder scannen Sie ihre Beschriftung in „Sonde“.</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track. Program sonde &quot;%1&quot; with it all the same?</source>
        <translation>Zwei Sonden, die denselben Namen senden, verschmelzen zu einer Flugbahn. Sonde &quot;%1&quot; trotzdem damit programmieren?</translation>
    </message>
</context>
<context>
    <name>TTraceDialog</name>
    <message>
        <source>Attempt %1 - Trace</source>
        <translation>Versuch %1 - Mitschnitt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the whole trace (Ctrl+C)</source>
        <translation>Den ganzen Mitschnitt kopieren (Strg+C)</translation>
    </message>
</context>
<context>
    <name>TVoltageWizardForm</name>
    <message>
        <source>Raw ADC Value</source>
        <translation>ADC-Rohwert</translation>
    </message>
    <message>
        <source>Sensor Voltage (mVolts)</source>
        <translation>Sensorspannung (mV)</translation>
    </message>
    <message>
        <source>Standard Temperature (Kelvin)</source>
        <translation>Standard-Temperatur (Kelvin)</translation>
    </message>
    <message>
        <source>Standard Pressure (mbar)</source>
        <translation>Standard-Druck (mbar)</translation>
    </message>
    <message>
        <source>Standard Humidity (%RH)</source>
        <translation>Standard-Feuchte (%RH)</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>The sensor whose standard equation calculates this channel</source>
        <translation>Der Sensor, dessen Standardgleichung diesen Kanal berechnet</translation>
    </message>
</context>
<context>
    <name>TraceCommand</name>
    <message>
        <source>invalid attempt &apos;%1&apos; (expected an id from 1, as history --json gives it)</source>
        <translation>ungültiger Versuch &apos;%1&apos; (erwartet eine ID ab 1, wie history --json sie angibt)</translation>
    </message>
    <message>
        <source>Prints the trace of a recorded programming attempt (the newest when no ID is given): the port&apos;s open with its device and line, each character sent and each byte received with its time in milliseconds since the open, the end and its result, and where the echo differs from what was sent.</source>
        <translation>Gibt den Mitschnitt eines aufgezeichneten Programmierversuchs aus (ohne ID den neuesten): das Öffnen des Ports mit Gerät und Leitung, jedes gesendete Zeichen und jedes empfangene Byte mit seiner Zeit in Millisekunden seit dem Öffnen, das Ende mit seinem Ergebnis und wo das Echo vom Gesendeten abweicht.</translation>
    </message>
    <message>
        <source>the attempt&apos;s id, as history --json gives it</source>
        <translation>die ID des Versuchs, wie history --json sie angibt</translation>
    </message>
    <message>
        <source>no attempt %1 in the programming history</source>
        <translation>kein Versuch %1 im Programmierverlauf</translation>
    </message>
    <message>
        <source>the programming history holds no attempt</source>
        <translation>der Programmierverlauf enthält keinen Versuch</translation>
    </message>
</context>
</TS>
