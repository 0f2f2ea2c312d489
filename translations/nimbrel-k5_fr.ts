<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BudgetOutput</name>
    <message>
        <source>outside</source>
        <translation>hors plage</translation>
    </message>
    <message>
        <source>reading</source>
        <translation>valeur brute</translation>
    </message>
    <message>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacte</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>envoyée</translation>
    </message>
    <message>
        <source>deviation</source>
        <translation>écart</translation>
    </message>
</context>
<context>
    <name>CheckCommand</name>
    <message>
        <source>A loopback plug joins the send and receive pins at the cable&apos;s end, in place of the sonde: send a test pattern through it.</source>
        <translation>Une fiche de bouclage relie les broches d&apos;émission et de réception au bout du câble, à la place de la sonde&#xa0;: envoyer un motif de test par cette fiche.</translation>
    </message>
    <message>
        <source>--loopback and --sonde exclude each other: the plug is where the sonde would be</source>
        <translation>--loopback et --sonde s&apos;excluent mutuellement&#xa0;: la fiche prend la place de la sonde</translation>
    </message>
    <message>
        <source>Checks what is wrong with a port, step by step, and stops at the first fault with its verdict and what to do: the device exists, you may open it, no other process holds it, it opens at the sonde&apos;s line speed; with --loopback the cable and adapter carry a test pattern back unchanged; with --sonde the sonde takes the setup of the settings options, as program sends it, and answers with its echo; the attempt is recorded in the programming history.</source>
        <translation>Vérifie ce qui ne va pas sur un port, étape par étape, et s&apos;arrête au premier défaut avec son diagnostic et la marche à suivre&#xa0;: le périphérique existe, vous pouvez l&apos;ouvrir, aucun autre processus ne le tient, il s&apos;ouvre à la vitesse de ligne de la sonde&#x202f;; avec --loopback, le câble et l&apos;adaptateur renvoient un motif de test intact&#x202f;; avec --sonde, la sonde prend les réglages des options de réglage, tels que program les envoie, et répond par son écho&#x202f;; la tentative est enregistrée dans l&apos;historique de programmation.</translation>
    </message>
    <message>
        <source>Program the sonde with the setup of the settings options, as program does, and check its echo.</source>
        <translation>Programmer la sonde avec les réglages des options de réglage, comme le fait program, et vérifier son écho.</translation>
    </message>
    <message>
        <source>--%1 goes with --sonde: without it nothing is sent to the sonde</source>
        <translation>--%1 va avec --sonde&#xa0;: sans --sonde, rien n&apos;est envoyé à la sonde</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>Invalid entry</source>
        <translation>Saisie invalide</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for --%1: &apos;%2&apos; (expected %3 to %4)</source>
        <translation>valeur invalide pour --%1&#xa0;: &apos;%2&apos; (attendu&#xa0;: de %3 à %4)</translation>
    </message>
    <message>
        <source>--json and --csv cannot be used together</source>
        <translation>--json et --csv ne peuvent pas être utilisés ensemble</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Calibrated values must not be equal</source>
        <translation>Les valeurs étalonnées doivent différer</translation>
    </message>
    <message>
        <source>Error! Calibrated sensor endpoint numbers cannot be the same</source>
        <translation>Erreur&#x202f;! Les valeurs étalonnées aux deux extrémités du capteur ne peuvent pas être égales</translation>
    </message>
    <message>
        <source>This must be &gt;= 0</source>
        <translation>Doit être &gt;= 0</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &gt;= 0</source>
        <translation>Erreur&#x202f;! La valeur étalonnée minimale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &gt;= 0</source>
        <translation>La valeur étalonnée minimale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>Invalid Integer</source>
        <translation>Entier invalide</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value is not an integer</source>
        <translation>Erreur&#x202f;! La valeur étalonnée minimale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Minimum calibrated value is not an integer</source>
        <translation>La valeur étalonnée minimale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value must be &gt;= 0</source>
        <translation>Erreur&#x202f;! La valeur étalonnée maximale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>Maximum calibrated value must be &gt;= 0</source>
        <translation>La valeur étalonnée maximale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>This must be &lt;= 65535</source>
        <translation>Doit être &lt;= 65535</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value must be &lt;= 65535</source>
        <translation>Erreur&#x202f;! La valeur étalonnée maximale doit être &lt;= 65535</translation>
    </message>
    <message>
        <source>Maximum calibrated value must be &lt;= 65535</source>
        <translation>La valeur étalonnée maximale doit être &lt;= 65535</translation>
    </message>
    <message>
        <source>Error! Maximum calibrated value is not an integer</source>
        <translation>Erreur&#x202f;! La valeur étalonnée maximale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Maximum calibrated value is not an integer</source>
        <translation>La valeur étalonnée maximale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Calibrated values cannot be the same</source>
        <translation>Les valeurs étalonnées ne peuvent pas être égales</translation>
    </message>
    <message>
        <source>This must be &gt;= 0.0</source>
        <translation>Doit être &gt;= 0.0</translation>
    </message>
    <message>
        <source>Error! Minimum voltage must be &gt;= 0.0</source>
        <translation>Erreur&#x202f;! La tension minimale doit être &gt;= 0.0</translation>
    </message>
    <message>
        <source>Minimum voltage must be &gt;= 0.0</source>
        <translation>La tension minimale doit être &gt;= 0.0</translation>
    </message>
    <message>
        <source>This must be &lt;= 5.0</source>
        <translation>Doit être &lt;= 5.0</translation>
    </message>
    <message>
        <source>Error! Minimum voltage must be &lt; 5.0</source>
        <translation>Erreur&#x202f;! La tension minimale doit être &lt; 5.0</translation>
    </message>
    <message>
        <source>Minimum voltage must be &lt; 5.0</source>
        <translation>La tension minimale doit être &lt; 5.0</translation>
    </message>
    <message>
        <source>Invalid number</source>
        <translation>Nombre invalide</translation>
    </message>
    <message>
        <source>Error! Minimum voltage is not a number</source>
        <translation>Erreur&#x202f;! La tension minimale n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Minimum voltage is not a number</source>
        <translation>La tension minimale n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Error! Maximum voltage must be &gt; 0.0</source>
        <translation>Erreur&#x202f;! La tension maximale doit être &gt; 0.0</translation>
    </message>
    <message>
        <source>Maximum voltage must be &gt; 0.0</source>
        <translation>La tension maximale doit être &gt; 0.0</translation>
    </message>
    <message>
        <source>Error! Maximum voltage must be &lt;= 5.0</source>
        <translation>Erreur&#x202f;! La tension maximale doit être &lt;= 5.0</translation>
    </message>
    <message>
        <source>Maximum voltage must be &lt;= 5.0</source>
        <translation>La tension maximale doit être &lt;= 5.0</translation>
    </message>
    <message>
        <source>Error! Maximum voltage is not a number</source>
        <translation>Erreur&#x202f;! La tension maximale n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Maximum voltage is not a number</source>
        <translation>La tension maximale n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Must be &lt; sensor max voltage</source>
        <translation>Doit être &lt; tension max du capteur</translation>
    </message>
    <message>
        <source>Error! Sensor min voltage must be &lt; sensor max voltage</source>
        <translation>Erreur&#x202f;! La tension min du capteur doit être &lt; sa tension max</translation>
    </message>
    <message>
        <source>Must be &gt; sensor min voltage</source>
        <translation>Doit être &gt; tension min du capteur</translation>
    </message>
    <message>
        <source>Error! Sensor max voltage must be &gt; sensor min voltage</source>
        <translation>Erreur&#x202f;! La tension max du capteur doit être &gt; sa tension min</translation>
    </message>
    <message>
        <source>Sensor max voltage must be &gt; sensor min voltage</source>
        <translation>La tension max du capteur doit être &gt; sa tension min</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &lt;= 65535</source>
        <translation>Erreur&#x202f;! La valeur étalonnée minimale doit être &lt;= 65535</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &lt;= 65535</source>
        <translation>La valeur étalonnée minimale doit être &lt;= 65535</translation>
    </message>
    <message>
        <source>Error! Minimum frequency must be &gt;= 0</source>
        <translation>Erreur&#x202f;! La fréquence minimale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>Minimum frequency must be &gt;= 0</source>
        <translation>La fréquence minimale doit être &gt;= 0</translation>
    </message>
    <message>
        <source>This must be &lt; 25000</source>
        <translation>Doit être &lt; 25&#x202f;000</translation>
    </message>
    <message>
        <source>Error! Minimum frequency must be &lt; 25,000</source>
        <translation>Erreur&#x202f;! La fréquence minimale doit être &lt; 25&#x202f;000</translation>
    </message>
    <message>
        <source>Minimum frequency must be &lt; 25,000</source>
        <translation>La fréquence minimale doit être &lt; 25&#x202f;000</translation>
    </message>
    <message>
        <source>Invalid integer</source>
        <translation>Entier invalide</translation>
    </message>
    <message>
        <source>Error! Minimum frequency is not an integer</source>
        <translation>Erreur&#x202f;! La fréquence minimale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Minimum frequency is not an integer</source>
        <translation>La fréquence minimale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>This must be &gt; 0</source>
        <translation>Doit être &gt; 0</translation>
    </message>
    <message>
        <source>Error! Maximum frequency must be &gt; 0</source>
        <translation>Erreur&#x202f;! La fréquence maximale doit être &gt; 0</translation>
    </message>
    <message>
        <source>Maximum frequency must be &gt; 0</source>
        <translation>La fréquence maximale doit être &gt; 0</translation>
    </message>
    <message>
        <source>This must be &lt;= 25,000</source>
        <translation>Doit être &lt;= 25&#x202f;000</translation>
    </message>
    <message>
        <source>Error! Maximum frequency must be &lt;= 25,000</source>
        <translation>Erreur&#x202f;! La fréquence maximale doit être &lt;= 25&#x202f;000</translation>
    </message>
    <message>
        <source>Maximum frequency must be &lt;= 25,000</source>
        <translation>La fréquence maximale doit être &lt;= 25&#x202f;000</translation>
    </message>
    <message>
        <source>Error! Maximum frequency is not an integer</source>
        <translation>Erreur&#x202f;! La fréquence maximale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Maximum frequency is not an integer</source>
        <translation>La fréquence maximale n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Must be &lt; sensor max frequency</source>
        <translation>Doit être &lt; fréquence max du capteur</translation>
    </message>
    <message>
        <source>Error! Sensor min frequency must be &lt; sensor max frequency</source>
        <translation>Erreur&#x202f;! La fréquence min du capteur doit être &lt; sa fréquence max</translation>
    </message>
    <message>
        <source>Must be &gt; sensor min frequency</source>
        <translation>Doit être &gt; fréquence min du capteur</translation>
    </message>
    <message>
        <source>Error! Sensor max frequency must be &gt; sensor min frequency</source>
        <translation>Erreur&#x202f;! La fréquence max du capteur doit être &gt; sa fréquence min</translation>
    </message>
    <message>
        <source>Sensor max frequency must be &gt; sensor min frequency</source>
        <translation>La fréquence max du capteur doit être &gt; sa fréquence min</translation>
    </message>
    <message>
        <source>This must be &lt; 65535</source>
        <translation>Doit être &lt; 65535</translation>
    </message>
    <message>
        <source>Error! Minimum calibrated value must be &lt; 65535</source>
        <translation>Erreur&#x202f;! La valeur étalonnée minimale doit être &lt; 65535</translation>
    </message>
    <message>
        <source>Minimum calibrated value must be &lt; 65535</source>
        <translation>La valeur étalonnée minimale doit être &lt; 65535</translation>
    </message>
    <message>
        <source>The sensor minimum voltage</source>
        <translation>Tension minimale du capteur</translation>
    </message>
    <message>
        <source>Enter the sensors minimum voltage 0.0 &lt;= V &lt; 5.0</source>
        <translation>Saisissez la tension minimale du capteur (0.0 &lt;= V &lt; 5.0)</translation>
    </message>
    <message>
        <source>The sensor maximum voltage</source>
        <translation>Tension maximale du capteur</translation>
    </message>
    <message>
        <source>Enter the sensors maximum voltage 0.0 &lt; V &lt;= 5.0</source>
        <translation>Saisissez la tension maximale du capteur (0.0 &lt; V &lt;= 5.0)</translation>
    </message>
    <message>
        <source>Measurement value at minimum voltage</source>
        <translation>Valeur mesurée à la tension minimale</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor minimum voltage</source>
        <translation>Saisissez la valeur mesurée à la tension minimale du capteur</translation>
    </message>
    <message>
        <source>Measurement value at maximum voltage</source>
        <translation>Valeur mesurée à la tension maximale</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor maximum voltage</source>
        <translation>Saisissez la valeur mesurée à la tension maximale du capteur</translation>
    </message>
    <message>
        <source>The sensor minimum frequency</source>
        <translation>Fréquence minimale du capteur</translation>
    </message>
    <message>
        <source>Enter the sensors minimum frequency 0 &lt;= F &lt; 25,000</source>
        <translation>Saisissez la fréquence minimale du capteur (0 &lt;= F &lt; 25&#x202f;000)</translation>
    </message>
    <message>
        <source>The sensor maximum frequency</source>
        <translation>Fréquence maximale du capteur</translation>
    </message>
    <message>
        <source>Enter the sensors maximum frequency 0 &lt; F &lt;= 25,000</source>
        <translation>Saisissez la fréquence maximale du capteur (0 &lt; F &lt;= 25&#x202f;000)</translation>
    </message>
    <message>
        <source>Measurement value at minimum frequency</source>
        <translation>Valeur mesurée à la fréquence minimale</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor minimum frequency</source>
        <translation>Saisissez la valeur mesurée à la fréquence minimale du capteur</translation>
    </message>
    <message>
        <source>Measurement value at maximum frequency</source>
        <translation>Valeur mesurée à la fréquence maximale</translation>
    </message>
    <message>
        <source>Enter the measured value at the sensor maximum frequency</source>
        <translation>Saisissez la valeur mesurée à la fréquence maximale du capteur</translation>
    </message>
    <message>
        <source>Error in calculated equation is too high: %1</source>
        <translation>L&apos;erreur de l&apos;équation calculée est trop grande&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error! Invalid calculation type!</source>
        <translation>Erreur&#x202f;! Type de calcul invalide&#x202f;!</translation>
    </message>
    <message>
        <source>Raw ADC Value</source>
        <translation>Valeur CAN brute</translation>
    </message>
    <message>
        <source>Sensor voltage (mVolts)</source>
        <translation>Tension du capteur (mV)</translation>
    </message>
    <message>
        <source>Standard temperature (Kelvin)</source>
        <translation>Température standard (Kelvin)</translation>
    </message>
    <message>
        <source>Standard pressure (mbar)</source>
        <translation>Pression standard (mbar)</translation>
    </message>
    <message>
        <source>Standard humidity (%RH)</source>
        <translation>Humidité standard (%RH)</translation>
    </message>
    <message>
        <source>Raw Frequency</source>
        <translation>Fréquence brute</translation>
    </message>
    <message>
        <source>Invalid calculationParameters</source>
        <translation>Paramètres de calcul invalides</translation>
    </message>
    <message>
        <source>Cannot compute valid equation</source>
        <translation>Impossible de calculer une équation valable</translation>
    </message>
    <message>
        <source>&lt;Serial port not yet supported in Skyledger&gt;</source>
        <translation>&lt;Port série pas encore pris en charge par Skyledger&gt;</translation>
    </message>
    <message>
        <source>manual</source>
        <translation>manuel</translation>
    </message>
    <message>
        <source>character %1 (&apos;%2&apos;)</source>
        <translation>caractère %1 (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>character %1 (byte %2)</source>
        <translation>caractère %1 (octet %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>serial with commas</source>
        <translation>série avec virgules</translation>
    </message>
    <message>
        <source>serial with tabs</source>
        <translation>série avec tabulations</translation>
    </message>
    <message>
        <source>channel %1 has the sign code %2, which the programmer never writes; multiplier and offset are shown without sign</source>
        <translation>la voie %1 a le code de signe %2, que le programmateur n&apos;écrit jamais&#x202f;; multiplicateur et décalage sont affichés sans signe</translation>
    </message>
    <message>
        <source>channel %1 has the sign code %2 on a zero, which the programmer never writes</source>
        <translation>la voie %1 a le code de signe %2 sur un zéro, ce que le programmateur n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>channel %1 is not transmitted but carries an equation other than 1, 0, 1</source>
        <translation>la voie %1 n&apos;est pas émise mais porte une équation autre que 1, 0, 1</translation>
    </message>
    <message>
        <source>channel %1 divides by 0</source>
        <translation>la voie %1 divise par 0</translation>
    </message>
    <message>
        <source>channel %1 has the multiplier 0, which no fit gives</source>
        <translation>la voie %1 a le multiplicateur 0, qu&apos;aucun ajustement ne donne</translation>
    </message>
    <message>
        <source>no channel is transmitted</source>
        <translation>aucune voie n&apos;est émise</translation>
    </message>
    <message>
        <source>channel %1 has the mode code %2, which the programmer never writes</source>
        <translation>la voie %1 a le code de mode %2, que le programmateur n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>channel %1 is sent as %2, channel %3 as %4</source>
        <translation>la voie %1 est émise en %2, la voie %3 en %4</translation>
    </message>
    <message>
        <source>channel %1 closes the list though a later channel is transmitted</source>
        <translation>la voie %1 ferme la liste alors qu&apos;une voie suivante est émise</translation>
    </message>
    <message>
        <source>channel %1 is the last transmitted but does not close the list</source>
        <translation>la voie %1 est la dernière émise mais ne ferme pas la liste</translation>
    </message>
    <message>
        <source>%1 is lower case; a setup string is &quot;%2&quot; and %3 upper-case hexadecimal digits</source>
        <translation>%1 est en minuscule&#x202f;; une chaîne de réglage est &quot;%2&quot; et %3 chiffres hexadécimaux majuscules</translation>
    </message>
    <message>
        <source>%1 is not a hexadecimal digit; a setup string is &quot;%2&quot; and %3 upper-case hexadecimal digits</source>
        <translation>%1 n&apos;est pas un chiffre hexadécimal&#x202f;; une chaîne de réglage est &quot;%2&quot; et %3 chiffres hexadécimaux majuscules</translation>
    </message>
    <message>
        <source>the setup string has %1 instead of %2</source>
        <translation>la chaîne de réglage a %1 au lieu de %2</translation>
    </message>
    <message>
        <source>%1 does not fit; a configuration string starts with &quot;%2&quot; or &quot;%3&quot;</source>
        <translation>%1 ne convient pas&#x202f;; une chaîne de configuration commence par &quot;%2&quot; ou &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is not an upper-case letter; a configuration string has one letter per channel</source>
        <translation>%1 n&apos;est pas une lettre majuscule&#x202f;; une chaîne de configuration a une lettre par voie</translation>
    </message>
    <message>
        <source>%1 stands for no calculation of channel %2</source>
        <translation>%1 ne correspond à aucun calcul de la voie %2</translation>
    </message>
    <message>
        <source>the configuration string has %1 instead of %2</source>
        <translation>la chaîne de configuration a %1 au lieu de %2</translation>
    </message>
    <message>
        <source>the baud code %1 is no entry of the baud list</source>
        <translation>le code de débit %1 ne figure pas dans la liste des débits</translation>
    </message>
    <message>
        <source>the constant byte is %1 instead of %2</source>
        <translation>l&apos;octet constant est %1 au lieu de %2</translation>
    </message>
    <message>
        <source>the Morse dot time is 0 ms; the programmer sends 1 to 255 ms</source>
        <translation>la durée du point Morse est de 0 ms&#x202f;; le programmateur envoie de 1 à 255 ms</translation>
    </message>
    <message>
        <source>the Morse dot time is %1 ms; in serial mode the programmer sends %2 ms</source>
        <translation>la durée du point Morse est de %1 ms&#x202f;; en mode série le programmateur envoie %2 ms</translation>
    </message>
    <message>
        <source>the callsign area has no filler after the last character</source>
        <translation>la zone de l&apos;indicatif n&apos;a pas de remplissage après le dernier caractère</translation>
    </message>
    <message>
        <source>Morse symbols follow the end of the callsign at symbol %1</source>
        <translation>des symboles Morse suivent la fin de l&apos;indicatif au symbole %1</translation>
    </message>
    <message>
        <source>the callsign is empty</source>
        <translation>l&apos;indicatif est vide</translation>
    </message>
    <message>
        <source>the Morse pattern %1 is no character</source>
        <translation>le motif Morse %1 ne forme aucun caractère</translation>
    </message>
    <message>
        <source>the callsign has two separators in a row or one at an end</source>
        <translation>l&apos;indicatif a deux séparateurs de suite, ou un à une extrémité</translation>
    </message>
    <message>
        <source>the identifier has no line end after it</source>
        <translation>l&apos;identifiant n&apos;est pas suivi d&apos;une fin de ligne</translation>
    </message>
    <message>
        <source>identifier character %1 is the byte %2, outside ASCII</source>
        <translation>le caractère d&apos;identifiant %1 est l&apos;octet %2, hors ASCII</translation>
    </message>
    <message>
        <source>the text is empty; expected a setup string or a configuration string</source>
        <translation>le texte est vide&#x202f;; attendu&#xa0;: une chaîne de réglage ou une chaîne de configuration</translation>
    </message>
    <message>
        <source>%1 starts neither a setup string (&quot;/&quot;) nor a configuration string (&quot;K5P:&quot; or &quot;K5S:&quot;)</source>
        <translation>%1 ne commence ni une chaîne de réglage (&quot;/&quot;) ni une chaîne de configuration (&quot;K5P:&quot; ou &quot;K5S:&quot;)</translation>
    </message>
    <message>
        <source>not transmitted</source>
        <translation>non émise</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is written with &quot;%2&quot;; this locale writes decimals with &quot;%3&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» est écrit avec «&#xa0;%2&#xa0;»&#x202f;; vos paramètres régionaux utilisent «&#xa0;%3&#xa0;» comme séparateur décimal.</translation>
    </message>
    <message>
        <source>This is not an integer</source>
        <translation>Ce n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Transmission delay must be an integer number</source>
        <translation>Le délai entre émissions doit être un nombre entier</translation>
    </message>
    <message>
        <source>Transmission delay must be a positive number</source>
        <translation>Le délai entre émissions doit être un nombre positif</translation>
    </message>
    <message>
        <source>This is too high</source>
        <translation>Valeur trop grande</translation>
    </message>
    <message>
        <source>Transmission delay is too high</source>
        <translation>Délai entre émissions trop grand</translation>
    </message>
    <message>
        <source>Morse dot time must be an integer number</source>
        <translation>La durée du point Morse doit être un nombre entier</translation>
    </message>
    <message>
        <source>This is too low</source>
        <translation>Valeur trop petite</translation>
    </message>
    <message>
        <source>Morse dot time is too low</source>
        <translation>Durée du point Morse trop petite</translation>
    </message>
    <message>
        <source>Morse dot time is too high</source>
        <translation>Durée du point Morse trop grande</translation>
    </message>
    <message>
        <source>This callsign contains an invalid character</source>
        <translation>Cet indicatif contient un caractère invalide</translation>
    </message>
    <message>
        <source>Callsign may only contain alphanumeric characters</source>
        <translation>L&apos;indicatif ne peut contenir que des lettres et des chiffres</translation>
    </message>
    <message>
        <source>This is too short</source>
        <translation>Trop court</translation>
    </message>
    <message>
        <source>Callsign is too short</source>
        <translation>Indicatif trop court</translation>
    </message>
    <message>
        <source>This is too long</source>
        <translation>Trop long</translation>
    </message>
    <message>
        <source>Callsign is too long</source>
        <translation>Indicatif trop long</translation>
    </message>
    <message>
        <source>This identifier contains an invalid character</source>
        <translation>Cet identifiant contient un caractère invalide</translation>
    </message>
    <message>
        <source>Identifier may only contain ASCII characters</source>
        <translation>L&apos;identifiant ne peut contenir que des caractères ASCII</translation>
    </message>
    <message>
        <source>Identifier is too long</source>
        <translation>Identifiant trop long</translation>
    </message>
    <message>
        <source>Error!  No channels are selected</source>
        <translation>Erreur&#x202f;! Aucune voie choisie</translation>
    </message>
    <message>
        <source>Error!  You must select at least one Nimbrel channel to transmit</source>
        <translation>Erreur&#x202f;! Choisissez au moins une voie de la Nimbrel à émettre</translation>
    </message>
    <message>
        <source>No channels are selected</source>
        <translation>Aucune voie choisie</translation>
    </message>
    <message>
        <source>Milliseconds between Nimbrel transmissions</source>
        <translation>Millisecondes entre les émissions de la Nimbrel</translation>
    </message>
    <message>
        <source>Enter the number of milliseconds to pause between data transmissions</source>
        <translation>Saisissez le nombre de millisecondes de pause entre les émissions de données</translation>
    </message>
    <message>
        <source>Milliseconds to transmit a morse dot character</source>
        <translation>Millisecondes pour émettre un point Morse</translation>
    </message>
    <message>
        <source>Morse code speed is specified by setting the number of milliseconds it takes to transmit a dot character</source>
        <translation>La vitesse Morse se règle par le nombre de millisecondes nécessaires pour émettre un point</translation>
    </message>
    <message>
        <source>Amateur radio callsign</source>
        <translation>Indicatif radioamateur</translation>
    </message>
    <message>
        <source>FCC regulations require that the Nimbrel radio periodically transmits your amateur radio callsign</source>
        <translation>La réglementation (FCC) exige que la radio de la Nimbrel émette régulièrement votre indicatif radioamateur</translation>
    </message>
    <message>
        <source>A custom string to transmit</source>
        <translation>Texte libre à émettre</translation>
    </message>
    <message>
        <source>Channel is used</source>
        <translation>Voie émise</translation>
    </message>
    <message>
        <source>Channel data will be sent by the Nimbrel</source>
        <translation>Les données de la voie seront émises par la Nimbrel</translation>
    </message>
    <message>
        <source>Channel is not used</source>
        <translation>Voie non émise</translation>
    </message>
    <message>
        <source>Channel data will be IGNORED by the Nimbrel</source>
        <translation>Les données de la voie seront IGNORÉES par la Nimbrel</translation>
    </message>
    <message numerus="yes">
        <source>Please fix the following errors:</source>
        <translation>
            <numerusform>Corrigez l&apos;erreur suivante&#xa0;:</numerusform>
            <numerusform>Corrigez les erreurs suivantes&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>[%1] volts --&gt; [%2]</source>
        <translation>[%1] volts --&gt; [%2]</translation>
    </message>
    <message>
        <source>[%1] Hz --&gt; [%2]</source>
        <translation>[%1] Hz --&gt; [%2]</translation>
    </message>
    <message>
        <source>1200 Inverted</source>
        <translation>1200 inversé</translation>
    </message>
    <message>
        <source>9600 Inverted</source>
        <translation>9600 inversé</translation>
    </message>
    <message>
        <source>300 Inverted</source>
        <translation>300 inversé</translation>
    </message>
    <message>
        <source>Calibrated on</source>
        <translation>Étalonné le</translation>
    </message>
    <message>
        <source>Calibrated by</source>
        <translation>Étalonné par</translation>
    </message>
    <message>
        <source>Reference instrument</source>
        <translation>Instrument de référence</translation>
    </message>
    <message>
        <source>Certificate number</source>
        <translation>Numéro de certificat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message numerus="yes">
        <source>%n counts</source>
        <translation>
            <numerusform>%n unité</numerusform>
            <numerusform>%n unités</numerusform>
        </translation>
    </message>
    <message>
        <source>Representable: no reading; the numerator M x reading + O leaves 0..65535 at every one</source>
        <translation>Représentable&#xa0;: aucune valeur brute&#x202f;; le numérateur M x valeur brute + O sort partout de 0..65535</translation>
    </message>
    <message>
        <source>Representable: every frequency, %1 Hz to %2 Hz</source>
        <translation>Représentable&#xa0;: toute fréquence, de %1 Hz à %2 Hz</translation>
    </message>
    <message>
        <source>Representable: %1 Hz to %2 Hz; the other frequencies are outside what the equation can represent</source>
        <translation>Représentable&#xa0;: de %1 Hz à %2 Hz&#x202f;; les autres fréquences sont hors de ce que l&apos;équation peut représenter</translation>
    </message>
    <message>
        <source>Representable: every reading, %1 to %2 (%3 V to %4 V)</source>
        <translation>Représentable&#xa0;: toute valeur brute, de %1 à %2 (%3 V à %4 V)</translation>
    </message>
    <message>
        <source>Representable: readings %1 to %2 (%3 V to %4 V); the others are outside what the equation can represent</source>
        <translation>Représentable&#xa0;: valeurs brutes de %1 à %2 (%3 V à %4 V)&#x202f;; les autres sont hors de ce que l&apos;équation peut représenter</translation>
    </message>
    <message>
        <source>%1 at reading %2 (%3 V), %4</source>
        <translation>%1 à la valeur brute %2 (%3 V), %4</translation>
    </message>
    <message>
        <source>%1 at %2 Hz, %3</source>
        <translation>%1 à %2 Hz, %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 V to %2 V: %3</source>
        <translation>Plus grand écart à la droite d&apos;étalonnage de %1 V à %2 V&#xa0;: %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 Hz to %2 Hz: %3</source>
        <translation>Plus grand écart à la droite d&apos;étalonnage de %1 Hz à %2 Hz&#xa0;: %3</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 V to %2 V: no reading lies there</source>
        <translation>Plus grand écart à la droite d&apos;étalonnage de %1 V à %2 V&#xa0;: aucune valeur brute n&apos;y tombe</translation>
    </message>
    <message>
        <source>Largest deviation from the calibration line over %1 Hz to %2 Hz: no reading lies there</source>
        <translation>Plus grand écart à la droite d&apos;étalonnage de %1 Hz à %2 Hz&#xa0;: aucune valeur brute n&apos;y tombe</translation>
    </message>
    <message>
        <source>Largest deviation over the whole range: %1</source>
        <translation>Plus grand écart sur toute la plage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sent: nothing defined; %1 divides by 0</source>
        <translation>Envoyé&#xa0;: rien de défini&#x202f;; %1 divise par 0</translation>
    </message>
    <message>
        <source>Sent: %1, the division truncated toward zero</source>
        <translation>Envoyé&#xa0;: %1, la division tronquée vers zéro</translation>
    </message>
    <message>
        <source>Resolution: %1 per converter step</source>
        <translation>Résolution&#xa0;: %1 par pas du convertisseur</translation>
    </message>
    <message>
        <source>Resolution: %1 per Hz</source>
        <translation>Résolution&#xa0;: %1 par Hz</translation>
    </message>
</context>
<context>
    <name>DecodeCommand</name>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Baud: %1</source>
        <translation>Débit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Mode&#xa0;: %1</translation>
    </message>
    <message>
        <source>Morse dot time: %1 ms</source>
        <translation>Durée du point Morse&#xa0;: %1 ms</translation>
    </message>
    <message>
        <source>Delimiter: %1</source>
        <translation>Séparateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delay: %1 ms</source>
        <translation>Délai&#xa0;: %1 ms</translation>
    </message>
    <message>
        <source>Callsign: %1</source>
        <translation>Indicatif&#xa0;: %1</translation>
    </message>
    <message>
        <source>Identifier: %1</source>
        <translation>Identifiant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Channel %1: transmitted, multiplier %2, offset %3, divisor %4, %5</source>
        <translation>Voie %1&#xa0;: émise, multiplicateur %2, décalage %3, diviseur %4, %5</translation>
    </message>
    <message>
        <source>Channel %1: not transmitted, multiplier %2, offset %3, divisor %4, %5</source>
        <translation>Voie %1&#xa0;: non émise, multiplicateur %2, décalage %3, diviseur %4, %5</translation>
    </message>
    <message>
        <source>Last transmitted channel: %1</source>
        <translation>Dernière voie émise&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last transmitted channel: none</source>
        <translation>Dernière voie émise&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Channel %1: %2 = %3</source>
        <translation>Voie %1&#xa0;: %2 = %3</translation>
    </message>
    <message>
        <source>Tells what a setup string (&quot;/&quot; and 176 upper-case hexadecimal digits) or a Skyledger configuration string (&quot;K5P:&quot; or &quot;K5S:&quot; and eight letters) says. Values the sonde takes but the programmer never writes are shown as they stand, each with a warning line.</source>
        <translation>Indique ce que dit une chaîne de réglage (&quot;/&quot; et 176 chiffres hexadécimaux majuscules) ou une chaîne de configuration Skyledger (&quot;K5P:&quot; ou &quot;K5S:&quot; et huit lettres). Les valeurs que la sonde accepte mais que le programmateur n&apos;écrit jamais sont affichées telles quelles, chacune avec une ligne d&apos;avertissement.</translation>
    </message>
    <message>
        <source>the setup string or the configuration string</source>
        <translation>la chaîne de réglage ou la chaîne de configuration</translation>
    </message>
    <message>
        <source>decode takes one setup string or configuration string</source>
        <translation>decode prend une seule chaîne de réglage ou de configuration</translation>
    </message>
</context>
<context>
    <name>DesktopProgram</name>
    <message>
        <source>Programs a Nimbrel-K5 sonde over a serial port.</source>
        <translation>Programme une sonde Nimbrel-K5 par un port série.</translation>
    </message>
    <message>
        <source>Port name to put in the port field.</source>
        <translation>Nom du port à mettre dans le champ du port.</translation>
    </message>
    <message>
        <source>A profile (.k5p) to open at start.</source>
        <translation>Un profil (.k5p) à ouvrir au démarrage.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>EncodeCommand</name>
    <message>
        <source>Prints the setup string the sonde takes and the configuration string for Skyledger, one per line.</source>
        <translation>Affiche la chaîne de réglage que prend la sonde et la chaîne de configuration pour Skyledger, une par ligne.</translation>
    </message>
    <message>
        <source>Also write the setup as a profile to FILE; refused settings write nothing.</source>
        <translation>Écrire aussi les réglages comme profil dans FILE&#x202f;; si les réglages sont refusés, rien n&apos;est écrit.</translation>
    </message>
</context>
<context>
    <name>ExchangeTrace</name>
    <message>
        <source>Nothing came back in the %1 ms after the open (the last character went at the open).</source>
        <translation>Rien n&apos;est revenu dans les %1 ms après l&apos;ouverture (le dernier caractère est parti à l&apos;ouverture).</translation>
    </message>
    <message>
        <source>Nothing came back in the %1 ms after the open (the last character went at %2 ms).</source>
        <translation>Rien n&apos;est revenu dans les %1 ms après l&apos;ouverture (le dernier caractère est parti à %2 ms).</translation>
    </message>
    <message numerus="yes">
        <source>None of them is the echo&apos;s &quot;$&quot;: %n bytes came back, the last at %1 ms, beginning %2.</source>
        <translation>
            <numerusform>Aucun n&apos;est le &quot;$&quot; de l&apos;écho&#xa0;: %n octet revenu, à %1 ms, début %2.</numerusform>
            <numerusform>Aucun n&apos;est le &quot;$&quot; de l&apos;écho&#xa0;: %n octets revenus, le dernier à %1 ms, début %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The echo matches: %n bytes came back, the last at %1 ms.</source>
        <translation>
            <numerusform>L&apos;écho correspond&#xa0;: %n octet revenu, à %1 ms.</numerusform>
            <numerusform>L&apos;écho correspond&#xa0;: %n octets revenus, le dernier à %1 ms.</numerusform>
        </translation>
    </message>
    <message>
        <source>The echo differs first at byte %1: expected %2, received %3.</source>
        <translation>L&apos;écho diffère pour la première fois à l&apos;octet %1&#xa0;: attendu %2, reçu %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ.</source>
        <translation>
            <numerusform>%n octet revenu, à %1 ms&#x202f;; %2 des %3 octets examinés diffèrent.</numerusform>
            <numerusform>%n octets revenus, le dernier à %1 ms&#x202f;; %2 des %3 octets examinés diffèrent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back, the last at %1 ms; %2 of the %3 bytes examined differ; the echo is short: %4 of its %5 bytes came from its &quot;$&quot; at byte %6 on.</source>
        <translation>
            <numerusform>%n octet revenu, à %1 ms&#x202f;; %2 des %3 octets examinés diffèrent&#x202f;; l&apos;écho est incomplet&#xa0;: %4 de ses %5 octets sont venus de son &quot;$&quot; à partir de l&apos;octet %6.</numerusform>
            <numerusform>%n octets revenus, le dernier à %1 ms&#x202f;; %2 des %3 octets examinés diffèrent&#x202f;; l&apos;écho est incomplet&#xa0;: %4 de ses %5 octets sont venus de son &quot;$&quot; à partir de l&apos;octet %6.</numerusform>
        </translation>
    </message>
    <message>
        <source>opened %1 at %2 baud, 8N1, as read back</source>
        <translation>ouvert %1 à %2 bauds, 8N1, d&apos;après la relecture</translation>
    </message>
    <message>
        <source>the port did not open</source>
        <translation>le port ne s&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>sent %1: %2</source>
        <translation>envoyé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>received %1: %2  &lt;- the echo differs first here, expected %3</source>
        <translation>reçu %1&#xa0;: %2  &lt;- l&apos;écho diffère ici pour la première fois, attendu %3</translation>
    </message>
    <message>
        <source>received %1: %2</source>
        <translation>reçu %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ended: %1</source>
        <translation>fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>ended: %1; the adapter was unplugged (%2)</source>
        <translation>fin&#xa0;: %1&#x202f;; l&apos;adaptateur a été débranché (%2)</translation>
    </message>
    <message>
        <source>ended: %1; the write failed (%2)</source>
        <translation>fin&#xa0;: %1&#x202f;; l&apos;écriture a échoué (%2)</translation>
    </message>
    <message>
        <source>received %1 late, from before the open: %2</source>
        <translation>reçu %1 en retard, d&apos;avant l&apos;ouverture&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>Fits the integer equation of a two-point calibration: volts (voltage channels 1-7, in the decimal notation of your locale) or Hz (frequency channel 8) at the sensor minimum and maximum, and the calibrated values there.</source>
        <translation>Ajuste l&apos;équation entière d&apos;un étalonnage en deux points&#xa0;: volts (voies de tension 1-7, avec la notation décimale de vos paramètres régionaux) ou Hz (voie de fréquence 8) au minimum et au maximum du capteur, et les valeurs étalonnées en ces points.</translation>
    </message>
    <message>
        <source>voltage or frequency</source>
        <translation>voltage ou frequency</translation>
    </message>
    <message>
        <source>sensor minimum</source>
        <translation>minimum du capteur</translation>
    </message>
    <message>
        <source>sensor maximum</source>
        <translation>maximum du capteur</translation>
    </message>
    <message>
        <source>calibrated value at the minimum</source>
        <translation>valeur étalonnée au minimum</translation>
    </message>
    <message>
        <source>calibrated value at the maximum</source>
        <translation>valeur étalonnée au maximum</translation>
    </message>
    <message>
        <source>fit takes a kind and four values: voltage|frequency X1 X2 Y1 Y2</source>
        <translation>fit prend un type et quatre valeurs&#xa0;: voltage|frequency X1 X2 Y1 Y2</translation>
    </message>
    <message>
        <source>unknown channel kind &apos;%1&apos; (expected voltage or frequency)</source>
        <translation>type de voie inconnu &apos;%1&apos; (attendu&#xa0;: voltage ou frequency)</translation>
    </message>
    <message>
        <source>%1 (flags 0x%2)</source>
        <translation>%1 (indicateurs 0x%2)</translation>
    </message>
    <message>
        <source>--%1 is only for --table</source>
        <translation>--%1 ne vaut qu&apos;avec --table</translation>
    </message>
    <message>
        <source>Print what the sonde sends for each reading instead: the reading, its input (volts or Hz), the exact value, the value sent and its deviation from the calibration line.</source>
        <translation>Afficher à la place ce que la sonde envoie pour chaque valeur brute&#xa0;: la valeur brute, son entrée (volts ou Hz), la valeur exacte, la valeur envoyée et son écart à la droite d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>With --table, every Nth reading and the top one (default: every converter step, every 100 Hz).</source>
        <translation>Avec --table, une valeur brute sur N et la plus haute (par défaut&#xa0;: chaque pas du convertisseur, tous les 100 Hz).</translation>
    </message>
    <message>
        <source>With --table, print the table as CSV.</source>
        <translation>Avec --table, afficher le tableau en CSV.</translation>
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
        <translation>Émission</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Morse code over the radio</source>
        <translation>code Morse par radio</translation>
    </message>
    <message>
        <source>text over the serial line</source>
        <translation>texte sur la ligne série</translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Indicatif&#xa0;:</translation>
    </message>
    <message>
        <source>Morse dot time:</source>
        <translation>Durée du point Morse&#xa0;:</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Séparateur&#xa0;:</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Bauds&#xa0;:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai entre émissions&#xa0;:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Voies</translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation>Voie %1&#xa0;:</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>non émise</translation>
    </message>
    <message>
        <source>sent: %1, %2</source>
        <translation>émise&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>calibrated to %1</source>
        <translation>étalonnée sur %1</translation>
    </message>
    <message>
        <source>its calibration points were not kept with this attempt</source>
        <translation>ses points d&apos;étalonnage n&apos;ont pas été conservés avec cette tentative</translation>
    </message>
    <message>
        <source>Setup and echo</source>
        <translation>Chaîne de réglage et écho</translation>
    </message>
    <message>
        <source>Setup string:</source>
        <translation>Chaîne de réglage&#xa0;:</translation>
    </message>
    <message>
        <source>Echo:</source>
        <translation>Écho&#xa0;:</translation>
    </message>
    <message>
        <source>the sonde sent back the setup string unchanged: verified</source>
        <translation>la sonde a renvoyé la chaîne de réglage inchangée&#xa0;: vérifié</translation>
    </message>
    <message>
        <source>Configuration string:</source>
        <translation>Chaîne de configuration&#xa0;:</translation>
    </message>
    <message>
        <source>Flight Sheet</source>
        <translation>Fiche de vol</translation>
    </message>
    <message>
        <source>Programmed with %1, attempt %2 in the programming history</source>
        <translation>Programmée avec %1, tentative %2 de l&apos;historique de programmation</translation>
    </message>
    <message>
        <source>Programmed with %1</source>
        <translation>Programmée avec %1</translation>
    </message>
    <message>
        <source>Sonde and flight</source>
        <translation>Sonde et vol</translation>
    </message>
    <message>
        <source>Sonde:</source>
        <translation>Sonde&#xa0;:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Station:</source>
        <translation>Station&#xa0;:</translation>
    </message>
    <message>
        <source>Flight:</source>
        <translation>Vol&#xa0;:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Programmed:</source>
        <translation>Programmée&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>If found, please contact:</source>
        <translation>Si vous trouvez cette sonde, contactez&#xa0;:</translation>
    </message>
    <message>
        <source>this file belongs to the programming history; write the flight sheet to another file</source>
        <translation>ce fichier appartient à l&apos;historique de programmation&#x202f;; écrivez la fiche de vol dans un autre fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Attempt %1, %2, port %3: %4</source>
        <translation>Tentative %1, %2, port %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <source>No trace was recorded with this attempt: it was recorded by an older version, or never ended.</source>
        <translation>Aucune trace n&apos;a été enregistrée pour cette tentative&#xa0;: elle vient d&apos;une version plus ancienne, ou ne s&apos;est jamais terminée.</translation>
    </message>
    <message>
        <source>The trace recorded with this attempt is damaged and cannot be shown.</source>
        <translation>La trace enregistrée pour cette tentative est endommagée et ne peut pas être affichée.</translation>
    </message>
    <message>
        <source>Nothing was recorded in the programming history (%1)</source>
        <translation>Rien n&apos;a été enregistré dans l&apos;historique de programmation (%1)</translation>
    </message>
    <message>
        <source>The attempt&apos;s end was not recorded in the programming history (%1)</source>
        <translation>La fin de la tentative n&apos;a pas été enregistrée dans l&apos;historique de programmation (%1)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>the database is cut short (%1 bytes, not a whole number of %2-byte pages)</source>
        <translation>la base de données est tronquée (%1 octets, pas un nombre entier de pages de %2 octets)</translation>
    </message>
    <message>
        <source>written by a newer version of the programmer (history version %1, this program knows %2)</source>
        <translation>écrit par une version plus récente du programmateur (version d&apos;historique %1, ce programme connaît %2)</translation>
    </message>
    <message>
        <source>not a programming history (a database with other tables)</source>
        <translation>pas un historique de programmation (une base de données avec d&apos;autres tables)</translation>
    </message>
    <message>
        <source>not a programming history (history version %1)</source>
        <translation>pas un historique de programmation (version d&apos;historique %1)</translation>
    </message>
    <message>
        <source>the database is damaged (%1)</source>
        <translation>la base de données est endommagée (%1)</translation>
    </message>
    <message>
        <source>cannot create the file (%1)</source>
        <translation>impossible de créer le fichier (%1)</translation>
    </message>
    <message>
        <source>%1 (the wait for it was stopped)</source>
        <translation>%1 (l&apos;attente a été interrompue)</translation>
    </message>
    <message>
        <source>Channel %1: %2, multiplier %3, offset %4, divisor %5</source>
        <translation>Voie %1&#xa0;: %2, multiplicateur %3, décalage %4, diviseur %5</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The callsign &quot;%1&quot; was programmed into sonde &quot;%2&quot; at %3.</source>
        <translation>L&apos;indicatif &quot;%1&quot; a été programmé dans la sonde &quot;%2&quot; le %3.</translation>
    </message>
    <message>
        <source>The identifier &quot;%1&quot; was programmed into sonde &quot;%2&quot; at %3.</source>
        <translation>L&apos;identifiant &quot;%1&quot; a été programmé dans la sonde &quot;%2&quot; le %3.</translation>
    </message>
</context>
<context>
    <name>HistoryCommand</name>
    <message>
        <source>invalid value for --limit: &apos;%1&apos; (expected a whole number from 0)</source>
        <translation>valeur invalide pour --limit&#xa0;: &apos;%1&apos; (attendu&#xa0;: un nombre entier à partir de 0)</translation>
    </message>
    <message>
        <source>Prints the programming attempts recorded in the programming history, newest first, one per line: the local time, the result (&quot;unfinished&quot; for an attempt that never ended), the port, the callsign or identifier and the configuration string, separated by tabs. The history is the file named by NIMBREL_K5_HISTORY, else history.sqlite in the user&apos;s data folder.</source>
        <translation>Affiche les tentatives de programmation enregistrées dans l&apos;historique de programmation, la plus récente d&apos;abord, une par ligne&#xa0;: l&apos;heure locale, le résultat («&#xa0;inachevée&#xa0;» pour une tentative jamais terminée), le port, l&apos;indicatif ou l&apos;identifiant et la chaîne de configuration, séparés par des tabulations. L&apos;historique est le fichier désigné par NIMBREL_K5_HISTORY, sinon history.sqlite dans le dossier de données de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Print only the N newest attempts.</source>
        <translation>N&apos;afficher que les N tentatives les plus récentes.</translation>
    </message>
    <message>
        <source>Print CSV (RFC 4180) with a header row and every recorded field.</source>
        <translation>Écrire du CSV (RFC 4180) avec une ligne d&apos;en-tête et tous les champs enregistrés.</translation>
    </message>
    <message>
        <source>Print only the attempts of the sonde with this label.</source>
        <translation>N&apos;affiche que les tentatives de la sonde portant cette étiquette.</translation>
    </message>
    <message>
        <source>Prints every programming attempt of the sonde with the label ID recorded in the programming history, newest first, as history prints them, then its last successful setup: &quot;Last successful setup&quot;, the local time and the setup string.</source>
        <translation>Affiche chaque tentative de programmation de la sonde d&apos;étiquette ID enregistrée dans l&apos;historique de programmation, la plus récente d&apos;abord, comme history les affiche, puis ses derniers réglages réussis&#xa0;: «&#xa0;Derniers réglages réussis&#xa0;», l&apos;heure locale et la chaîne de réglage.</translation>
    </message>
    <message>
        <source>The label on the sonde.</source>
        <translation>L&apos;étiquette de la sonde.</translation>
    </message>
    <message>
        <source>give the sonde&apos;s label: sonde ID</source>
        <translation>indiquez l&apos;étiquette de la sonde&#xa0;: sonde ID</translation>
    </message>
    <message>
        <source>no attempt of sonde &quot;%1&quot; in the programming history</source>
        <translation>aucune tentative de la sonde &quot;%1&quot; dans l&apos;historique de programmation</translation>
    </message>
    <message>
        <source>Last successful setup, %1: %2</source>
        <translation>Derniers réglages réussis, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No attempt of this sonde succeeded.</source>
        <translation>Aucune tentative de cette sonde n&apos;a réussi.</translation>
    </message>
    <message>
        <source>Print the station network&apos;s attempts, every station&apos;s, with the station first.</source>
        <translation>Afficher les tentatives du réseau de stations, celles de toutes les stations, la station en premier.</translation>
    </message>
</context>
<context>
    <name>IdentityOptions</name>
    <message>
        <source>The flight&apos;s name, kept with the attempt.</source>
        <translation>Nom du vol, enregistré avec la tentative.</translation>
    </message>
    <message>
        <source>A note kept with the attempt.</source>
        <translation>Une note enregistrée avec la tentative.</translation>
    </message>
    <message>
        <source>Who programs the sonde, in place of the site&apos;s setting.</source>
        <translation>Qui programme la sonde, à la place du réglage du site.</translation>
    </message>
    <message>
        <source>Where the sonde is launched, in place of the site&apos;s setting.</source>
        <translation>Où la sonde est lâchée, à la place du réglage du site.</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde, kept with the attempt.</source>
        <translation>Numéro de série ou étiquette de la sonde, enregistré avec la tentative.</translation>
    </message>
    <message>
        <source>Program the sonde even where its callsign or identifier was programmed into another sonde lately.</source>
        <translation>Programmer la sonde même si son indicatif ou son identifiant a été programmé récemment dans une autre sonde.</translation>
    </message>
</context>
<context>
    <name>JsonOutput</name>
    <message>
        <source>Print the result as one JSON document on standard output.</source>
        <translation>Écrire le résultat en un seul document JSON sur la sortie standard.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>NetworkConnection</name>
    <message>
        <source>the connection setting is no connection string (%1)</source>
        <translation>le paramètre de connexion n&apos;est pas une chaîne de connexion (%1)</translation>
    </message>
    <message>
        <source>the connection setting holds a password; keep it in libpq&apos;s password file (~/.pgpass) or service file instead</source>
        <translation>le paramètre de connexion contient un mot de passe&#x202f;; placez-le plutôt dans le fichier de mots de passe de libpq (~/.pgpass) ou dans le fichier de services</translation>
    </message>
    <message>
        <source>the connection to %1 would not be verified TLS (sslmode=%2); set Network/AllowPlaintext=true to allow it</source>
        <translation>la connexion à %1 ne serait pas en TLS vérifié (sslmode=%2)&#x202f;; réglez Network/AllowPlaintext=true pour l&apos;autoriser</translation>
    </message>
</context>
<context>
    <name>NetworkOptions</name>
    <message>
        <source>Connect with this libpq connection string or service name instead of the setting Network/Connection.</source>
        <translation>Se connecter avec cette chaîne de connexion libpq ou ce nom de service au lieu du paramètre Network/Connection.</translation>
    </message>
    <message>
        <source>no station network is configured (the setting %1)</source>
        <translation>aucun réseau de stations n&apos;est configuré (le paramètre %1)</translation>
    </message>
</context>
<context>
    <name>NimbrelK5</name>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; try nimbrel-k5 --help</source>
        <translation>%1&#x202f;; essayez nimbrel-k5 --help</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write the result to standard output (%1)</source>
        <translation>impossible d&apos;écrire le résultat sur la sortie standard (%1)</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec d&apos;écriture</translation>
    </message>
    <message>
        <source>encode [settings]</source>
        <translation>encode [réglages]</translation>
    </message>
    <message>
        <source>print the setup string and the Skyledger configuration string</source>
        <translation>affiche la chaîne de réglage et la chaîne
de configuration Skyledger</translation>
    </message>
    <message>
        <source>fit voltage|frequency X1 X2 Y1 Y2</source>
        <translation>fit voltage|frequency X1 X2 Y1 Y2</translation>
    </message>
    <message>
        <source>fit the integer equation of a two-point calibration</source>
        <translation>ajuste l&apos;équation entière d&apos;un étalonnage en deux points</translation>
    </message>
    <message>
        <source>program --port NAME [settings]</source>
        <translation>program --port NAME [réglages]</translation>
    </message>
    <message>
        <source>program the sonde and print the Skyledger configuration string</source>
        <translation>programme la sonde et affiche la chaîne
de configuration Skyledger</translation>
    </message>
    <message>
        <source>ports [--all|--find]</source>
        <translation>ports [--all|--find]</translation>
    </message>
    <message>
        <source>list the serial ports COM1 to COM31 that open;
with --all every serial device of the machine;
with --find the one whose cable is plugged in again</source>
        <translation>liste les ports série COM1 à COM31 qui s&apos;ouvrent&#x202f;;
avec --all, tous les périphériques série de la machine&#x202f;;
avec --find, celui dont le câble est rebranché</translation>
    </message>
    <message>
        <source>check --port NAME [--loopback|--sonde [settings]]</source>
        <translation>check --port NAME [--loopback|--sonde [réglages]]</translation>
    </message>
    <message>
        <source>tell what is wrong with a port, step by step</source>
        <translation>indique ce qui ne va pas sur un port, étape par étape</translation>
    </message>
    <message>
        <source>decode TEXT</source>
        <translation>decode TEXT</translation>
    </message>
    <message>
        <source>tell what a setup string or a configuration string says</source>
        <translation>indique ce que dit une chaîne de réglage ou de configuration</translation>
    </message>
    <message>
        <source>history [--limit N] [--csv]</source>
        <translation>history [--limit N] [--csv]</translation>
    </message>
    <message>
        <source>print the recorded programming attempts, newest first</source>
        <translation>affiche les tentatives de programmation enregistrées,
la plus récente d&apos;abord</translation>
    </message>
    <message>
        <source>sonde ID [--csv]</source>
        <translation>sonde ID [--csv]</translation>
    </message>
    <message>
        <source>print every recorded attempt of a sonde and its last good setup</source>
        <translation>affiche les tentatives enregistrées d&apos;une sonde
et ses derniers réglages réussis</translation>
    </message>
    <message>
        <source>trace [ID]</source>
        <translation>trace [ID]</translation>
    </message>
    <message>
        <source>print what a recorded attempt sent and received, and when</source>
        <translation>affiche ce qu&apos;une tentative enregistrée a envoyé et reçu,
et quand</translation>
    </message>
    <message>
        <source>report FILE</source>
        <translation>report FILE</translation>
    </message>
    <message>
        <source>write the support report to send when programming fails</source>
        <translation>écrit le rapport d&apos;assistance à envoyer
quand la programmation échoue</translation>
    </message>
    <message>
        <source>sheet [ID] --pdf FILE</source>
        <translation>sheet [ID] --pdf FILE</translation>
    </message>
    <message>
        <source>write the flight sheet of a successful attempt as a PDF</source>
        <translation>écrit la fiche de vol d&apos;une tentative réussie en PDF</translation>
    </message>
    <message>
        <source>Usage: nimbrel-k5 &lt;command&gt; [options]

Commands:</source>
        <translation>Utilisation&#xa0;: nimbrel-k5 &lt;commande&gt; [options]

Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>With --json a command prints one JSON document on standard output.
nimbrel-k5 &lt;command&gt; --help describes a command&apos;s options.
</source>
        <translation>Avec --json, une commande écrit un document JSON sur la sortie standard.
nimbrel-k5 &lt;commande&gt; --help décrit les options d&apos;une commande.
</translation>
    </message>
    <message>
        <source>--completion takes bash, zsh or fish</source>
        <translation>--completion prend bash, zsh ou fish</translation>
    </message>
    <message>
        <source>series FILE|--first SONDE --count N [settings]</source>
        <translation>series FICHIER|--first SONDE --count N [réglages]</translation>
    </message>
    <message>
        <source>program a series of sondes in a row, each once its cable comes</source>
        <translation>programmer une série de sondes à la suite, chacune dès que son câble arrive</translation>
    </message>
    <message>
        <source>sync</source>
        <translation>sync</translation>
    </message>
    <message>
        <source>send the programming history to the station network</source>
        <translation>envoyer l&apos;historique de programmation au réseau de stations</translation>
    </message>
    <message>
        <source>station setup [--station NAME] [--apply]</source>
        <translation>station setup [--station NAME] [--apply]</translation>
    </message>
    <message>
        <source>print or run the station network&apos;s database setup</source>
        <translation>afficher ou exécuter la mise en place de la base de données du réseau de stations</translation>
    </message>
</context>
<context>
    <name>OpenFailureGuidance</name>
    <message>
        <source>It is busy: another program has the port open. Close that program and try again.</source>
        <translation>Le port est occupé&#xa0;: un autre programme l&apos;a ouvert. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>An adapter that vanishes right after plug-in may be claimed by brltty (the braille display service); without a braille display, remove it:</source>
        <translation>Un adaptateur qui disparaît juste après le branchement peut être pris par brltty (le service des afficheurs braille)&#x202f;; sans afficheur braille, désinstallez brltty&#xa0;:</translation>
    </message>
    <message>
        <source>Right after plug-in, ModemManager may be probing %1 for a few seconds: wait a moment and try again.</source>
        <translation>Juste après le branchement, ModemManager peut interroger %1 pendant quelques secondes&#xa0;: attendez un instant et réessayez.</translation>
    </message>
    <message>
        <source>%1 is a device of another kind, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 est un périphérique d&apos;un autre type, pas un périphérique série&#xa0;: indiquez le port série de la sonde, sous la forme COMn, un nom de périphérique comme ttyUSB0, ou son chemin.</translation>
    </message>
    <message>
        <source>%1 is a regular file, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 est un fichier ordinaire, pas un périphérique série&#xa0;: indiquez le port série de la sonde, sous la forme COMn, un nom de périphérique comme ttyUSB0, ou son chemin.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 est un dossier, pas un périphérique série&#xa0;: indiquez le port série de la sonde, sous la forme COMn, un nom de périphérique comme ttyUSB0, ou son chemin.</translation>
    </message>
    <message>
        <source>%1 is a FIFO, not a serial device: name the sonde&apos;s serial port, as COMn, a device name such as ttyUSB0, or its path.</source>
        <translation>%1 est une FIFO, pas un périphérique série&#xa0;: indiquez le port série de la sonde, sous la forme COMn, un nom de périphérique comme ttyUSB0, ou son chemin.</translation>
    </message>
    <message>
        <source>This machine has no serial devices: check that the sonde&apos;s cable and its adapter are plugged in.</source>
        <translation>Cette machine n&apos;a aucun périphérique série&#xa0;: vérifiez que le câble de la sonde et son adaptateur sont branchés.</translation>
    </message>
    <message>
        <source>The serial devices of this machine:</source>
        <translation>Les périphériques série de cette machine&#xa0;:</translation>
    </message>
    <message>
        <source>Ask the machine&apos;s administrator for read and write access to %1.</source>
        <translation>Demandez à l&apos;administrateur de la machine l&apos;accès en lecture et écriture à %1.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; may read and write %2; add your user to it:</source>
        <translation>Le groupe &quot;%1&quot; peut lire et écrire %2&#x202f;; ajoutez-y votre utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>then log out and in again.</source>
        <translation>puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>no port name given</source>
        <translation>aucun nom de port indiqué</translation>
    </message>
    <message>
        <source>%1: %2 (in use by another program: %3)</source>
        <translation>%1&#xa0;: %2 (utilisé par un autre programme&#xa0;: %3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <translation>%1&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Check that the sonde is switched on and that its programming cable is seated at both ends.</source>
        <translation>Vérifiez que la sonde est allumée et que son câble de programmation est bien branché aux deux bouts.</translation>
    </message>
    <message>
        <source>Check that &quot;%1&quot; is the port the cable is plugged into; this lists the machine&apos;s serial devices:</source>
        <translation>Vérifiez que &quot;%1&quot; est bien le port où le câble est branché&#x202f;; cette commande liste les périphériques série de la machine&#xa0;:</translation>
    </message>
    <message>
        <source>The port&apos;s device went while the attempt ran: check that the USB adapter is plugged in firmly and that its cable is not damaged, then plug it in again.</source>
        <translation>Le périphérique du port a disparu pendant la tentative&#xa0;: vérifiez que l&apos;adaptateur USB est bien branché et que son câble n&apos;est pas abîmé, puis rebranchez-le.</translation>
    </message>
    <message>
        <source>An adapter plugged in again may come back under another name; this lists the machine&apos;s serial devices:</source>
        <translation>Un adaptateur rebranché peut revenir sous un autre nom&#x202f;; cette commande liste les périphériques série de la machine&#xa0;:</translation>
    </message>
</context>
<context>
    <name>PortCheck</name>
    <message>
        <source>A check with a loopback plug in place of the sonde tests the cable and the adapter.</source>
        <translation>Une vérification avec une fiche de bouclage à la place de la sonde teste le câble et l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>Nothing came back from the sonde: check that it is switched on and that its cable is seated.</source>
        <translation>Rien n&apos;est revenu de la sonde&#xa0;: vérifiez qu&apos;elle est allumée et que son câble est bien branché.</translation>
    </message>
    <message>
        <source>The sonde&apos;s echo came back wrong: noise on the line, or a cable or adapter fault.</source>
        <translation>L&apos;écho de la sonde est revenu faux&#xa0;: bruit sur la ligne, ou défaut du câble ou de l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>The line stopped taking characters: check the cable and the adapter.</source>
        <translation>La ligne n&apos;accepte plus de caractères&#xa0;: vérifiez le câble et l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>%1 exists.</source>
        <translation>%1 existe.</translation>
    </message>
    <message>
        <source>Plug the programming cable in, or name one of the serial devices of this machine.</source>
        <translation>Branchez le câble de programmation, ou indiquez l&apos;un des périphériques série de cette machine.</translation>
    </message>
    <message>
        <source>None of them appeared in the last minute.</source>
        <translation>Aucun n&apos;est apparu au cours de la dernière minute.</translation>
    </message>
    <message>
        <source>Appeared in the last minute: %1</source>
        <translation>Apparus au cours de la dernière minute&#xa0;: %1</translation>
    </message>
    <message>
        <source>No port name given.</source>
        <translation>Aucun nom de port indiqué.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You may not read and write %1.</source>
        <translation>Vous n&apos;avez pas le droit de lire et d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>You may read and write it.</source>
        <translation>Vous avez le droit de le lire et de l&apos;écrire.</translation>
    </message>
    <message>
        <source>No other process holds it open.</source>
        <translation>Aucun autre processus ne le tient ouvert.</translation>
    </message>
    <message>
        <source>%1 is held open by %2 (process %3).</source>
        <translation>%1 est tenu ouvert par %2 (processus %3).</translation>
    </message>
    <message>
        <source>It opens at %1 baud, 8N1, and reads back the settings it was given.</source>
        <translation>Il s&apos;ouvre à %1 bauds, 8N1, et relit les paramètres qu&apos;il a reçus.</translation>
    </message>
    <message>
        <source>Bytes are lost on the way: a cable or adapter fault. Reseat the cable, or try another cable or adapter.</source>
        <translation>Des octets se perdent en route&#xa0;: défaut du câble ou de l&apos;adaptateur. Rebranchez bien le câble, ou essayez un autre câble ou adaptateur.</translation>
    </message>
    <message>
        <source>Bytes are changed on the way: a cable or adapter fault. Reseat the cable, keep it away from power lines, or try another cable or adapter.</source>
        <translation>Des octets sont modifiés en route&#xa0;: défaut du câble ou de l&apos;adaptateur. Rebranchez bien le câble, éloignez-le des câbles électriques, ou essayez un autre câble ou adaptateur.</translation>
    </message>
    <message>
        <source>Nothing came back of the %1-byte test pattern.</source>
        <translation>Rien n&apos;est revenu du motif de test de %1 octets.</translation>
    </message>
    <message>
        <source>Check that the loopback plug joins the send and receive pins of the cable&apos;s end and that the cable is seated; otherwise the cable or the adapter is at fault.</source>
        <translation>Vérifiez que la fiche de bouclage relie les broches d&apos;émission et de réception au bout du câble et que le câble est bien branché&#x202f;; sinon, le câble ou l&apos;adaptateur est en cause.</translation>
    </message>
    <message numerus="yes">
        <source>Byte %1 of the test pattern came back changed: sent %2, received %3; %4 of the %n bytes that came back differ.</source>
        <translation>
            <numerusform>L&apos;octet %1 du motif de test est revenu modifié&#xa0;: envoyé %2, reçu %3&#x202f;; %4 sur %n octet revenu diffère.</numerusform>
            <numerusform>L&apos;octet %1 du motif de test est revenu modifié&#xa0;: envoyé %2, reçu %3&#x202f;; %4 des %n octets revenus diffèrent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only %1 of the %n bytes of the test pattern came back; the rest were lost.</source>
        <translation>
            <numerusform>Seuls %1 sur %n octet du motif de test sont revenus&#x202f;; les autres sont perdus.</numerusform>
            <numerusform>Seuls %1 des %n octets du motif de test sont revenus&#x202f;; les autres sont perdus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes came back for the %1 of the test pattern.</source>
        <translation>
            <numerusform>%n octet est revenu sur les %1 du motif de test.</numerusform>
            <numerusform>%n octets sont revenus sur les %1 du motif de test.</numerusform>
        </translation>
    </message>
    <message>
        <source>Byte %1 of the test pattern came back %2 ms after the one before it, later than the %3 ms tick.</source>
        <translation>L&apos;octet %1 du motif de test est revenu %2 ms après le précédent, plus tard que le top de %3 ms.</translation>
    </message>
    <message>
        <source>The line stalls: an adapter fault (a counterfeit or overloaded adapter, or a busy USB hub). Plug the adapter in directly, or try another.</source>
        <translation>La ligne se bloque&#xa0;: défaut de l&apos;adaptateur (adaptateur contrefait ou surchargé, ou concentrateur USB encombré). Branchez l&apos;adaptateur directement, ou essayez-en un autre.</translation>
    </message>
    <message>
        <source>The %1-byte test pattern came back unchanged, each byte within the %2 ms tick of the one before it.</source>
        <translation>Le motif de test de %1 octets est revenu intact, chaque octet dans le top de %2 ms suivant le précédent.</translation>
    </message>
    <message>
        <source>brltty, the braille display service, has claimed the adapter; without a braille display, remove it:</source>
        <translation>brltty, le service des afficheurs braille, a pris l&apos;adaptateur&#x202f;; sans afficheur braille, désinstallez brltty&#xa0;:</translation>
    </message>
    <message>
        <source>ModemManager is probing the port for a modem; stop it while you program:</source>
        <translation>ModemManager interroge le port à la recherche d&apos;un modem&#x202f;; arrêtez ModemManager pendant la programmation&#xa0;:</translation>
    </message>
    <message>
        <source>gpsd has taken the port for a GPS receiver; stop it while you program:</source>
        <translation>gpsd a pris le port pour un récepteur GPS&#x202f;; arrêtez gpsd pendant la programmation&#xa0;:</translation>
    </message>
    <message>
        <source>Another programmer is using the port: wait for its attempt to end, or close it.</source>
        <translation>Un autre programmateur utilise le port&#xa0;: attendez la fin de sa tentative, ou fermez l&apos;autre programme.</translation>
    </message>
    <message>
        <source>%1 is a terminal program: close it, or end it:</source>
        <translation>%1 est un programme de terminal&#xa0;: fermez-le, ou arrêtez-le&#xa0;:</translation>
    </message>
    <message>
        <source>Close that program, or end it:</source>
        <translation>Fermez ce programme, ou arrêtez-le&#xa0;:</translation>
    </message>
    <message>
        <source>The test pattern could not be written to the port.</source>
        <translation>Le motif de test n&apos;a pas pu être écrit sur le port.</translation>
    </message>
    <message>
        <source>The line does not take bytes: a cable or adapter fault. Reseat the cable, or try another cable or adapter.</source>
        <translation>La ligne n&apos;accepte pas d&apos;octets&#xa0;: défaut du câble ou de l&apos;adaptateur. Rebranchez bien le câble, ou essayez un autre câble ou adaptateur.</translation>
    </message>
    <message>
        <source>The sonde took its setup and answered with its echo.</source>
        <translation>La sonde a pris ses réglages et a répondu par son écho.</translation>
    </message>
</context>
<context>
    <name>PortError</name>
    <message>
        <source>Cannot open port</source>
        <translation>Impossible d&apos;ouvrir le port</translation>
    </message>
    <message>
        <source>Cannot read current port state</source>
        <translation>Impossible de lire l&apos;état actuel du port</translation>
    </message>
    <message>
        <source>Invalid port settings</source>
        <translation>Paramètres du port invalides</translation>
    </message>
    <message>
        <source>Failed to set port state</source>
        <translation>Échec du réglage de l&apos;état du port</translation>
    </message>
    <message>
        <source>Failed to set port timeouts</source>
        <translation>Échec du réglage des délais d&apos;attente du port</translation>
    </message>
</context>
<context>
    <name>PortFinder</name>
    <message>
        <source>Unplug the programming cable, then plug it in again.</source>
        <translation>Débranchez le câble de programmation, puis rebranchez-le.</translation>
    </message>
    <message>
        <source>%1 went; now plug the cable in again.</source>
        <translation>%1 a disparu&#x202f;; rebranchez maintenant le câble.</translation>
    </message>
    <message>
        <source>No device went and came back within %1 s: check that the cable&apos;s adapter is plugged into this machine, or name the port yourself.</source>
        <translation>Aucun périphérique n&apos;a disparu puis réapparu en %1 s&#xa0;: vérifiez que l&apos;adaptateur du câble est branché sur cette machine, ou indiquez le port vous-même.</translation>
    </message>
    <message>
        <source>%1 came; its stable name is %2.</source>
        <translation>%1 est apparu&#x202f;; son nom stable est %2.</translation>
    </message>
    <message>
        <source>%1 came; the system gives it no stable name, so it may have another name the next time it is plugged in.</source>
        <translation>%1 est apparu&#x202f;; le système ne lui donne pas de nom stable, il peut donc porter un autre nom au prochain branchement.</translation>
    </message>
</context>
<context>
    <name>PortOptions</name>
    <message>
        <source>Serial port: COMn.</source>
        <translation>Port série&#xa0;: COMn.</translation>
    </message>
    <message>
        <source>Serial port: COMn, a device name under /dev, or a path.</source>
        <translation>Port série&#xa0;: COMn, un nom de périphérique sous /dev, ou un chemin.</translation>
    </message>
    <message>
        <source>Milliseconds per tick of the exchange (the sonde&apos;s is %1).</source>
        <translation>Millisecondes par top de l&apos;échange (celui de la sonde est de %1).</translation>
    </message>
    <message>
        <source>missing --port NAME</source>
        <translation>--port NAME manquant</translation>
    </message>
</context>
<context>
    <name>PortsCommand</name>
    <message>
        <source>Tries the ports COM1 to COM31 and prints those that open, one per line. With --all lists every serial device of the machine instead, opening none.</source>
        <translation>Essaie les ports COM1 à COM31 et affiche ceux qui s&apos;ouvrent, un par ligne. Avec --all, liste plutôt tous les périphériques série de la machine, sans en ouvrir aucun.</translation>
    </message>
    <message>
        <source>List every serial device of the machine: its path, a tab, then what the system tells of it (description, manufacturer, serial number, VID:PID, by-id name).</source>
        <translation>Lister tous les périphériques série de la machine&#xa0;: leur chemin, une tabulation, puis ce qu&apos;en dit le système (description, fabricant, numéro de série, VID:PID, nom by-id).</translation>
    </message>
    <message>
        <source>Find the sonde&apos;s port by its cable: unplug it, then plug it in again; prints the device that came, by its /dev/serial/by-id/ name where it has one.</source>
        <translation>Trouver le port de la sonde par son câble&#xa0;: débranchez-le, puis rebranchez-le&#x202f;; affiche le périphérique apparu, sous son nom /dev/serial/by-id/ s&apos;il en a un.</translation>
    </message>
    <message>
        <source>With --find, give up after SECONDS (default 60).</source>
        <translation>Avec --find, abandonner après SECONDS (60 par défaut).</translation>
    </message>
    <message>
        <source>--all and --find exclude each other</source>
        <translation>--all et --find s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--timeout is only for --find</source>
        <translation>--timeout ne vaut qu&apos;avec --find</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>channel %1 (channels[%2])</source>
        <translation>voie %1 (channels[%2])</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>the text %1</source>
        <translation>le texte %1</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <translation>attendu&#xa0;: %1&#x202f;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>un texte</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l&apos;un de %1</translation>
    </message>
    <message>
        <source>%1, found %2</source>
        <translation>%1&#x202f;; trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the number %1 (the channels in order)</source>
        <translation>le nombre %1 (les voies dans l&apos;ordre)</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than 1 MiB, not a profile</source>
        <translation>plus de 1 MiB, pas un profil</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas un texte UTF-8</translation>
    </message>
    <message>
        <source>expected a JSON object</source>
        <translation>attendu&#xa0;: un objet JSON</translation>
    </message>
    <message numerus="yes">
        <source>expected %n channels, found %1</source>
        <translation>
            <numerusform>attendu&#xa0;: %n voie&#x202f;; trouvé&#xa0;: %1</numerusform>
            <numerusform>attendu&#xa0;: %n voies&#x202f;; trouvé&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the text ends before the document does</source>
        <translation>le texte s&apos;arrête avant la fin du document</translation>
    </message>
    <message>
        <source>a string that is not written correctly</source>
        <translation>une chaîne mal écrite</translation>
    </message>
    <message>
        <source>a number that is not written correctly</source>
        <translation>un nombre mal écrit</translation>
    </message>
    <message>
        <source>a word other than true, false or null</source>
        <translation>un mot autre que true, false ou null</translation>
    </message>
    <message>
        <source>a character that cannot stand there</source>
        <translation>un caractère qui ne peut pas figurer à cet endroit</translation>
    </message>
    <message>
        <source>not valid JSON at line %1, column %2: %3</source>
        <translation>JSON non valide à la ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>not valid JSON: the number %1 is too large</source>
        <translation>JSON non valide&#xa0;: le nombre %1 est trop grand</translation>
    </message>
    <message>
        <source>a link to a file of another user</source>
        <translation>un lien vers un fichier d&apos;un autre utilisateur</translation>
    </message>
    <message>
        <source>the key appears twice</source>
        <translation>la clé figure deux fois</translation>
    </message>
    <message>
        <source>the number %1 or %2</source>
        <translation>le nombre %1 ou %2</translation>
    </message>
</context>
<context>
    <name>ProgramCommand</name>
    <message>
        <source>Programs the sonde on a serial port: sends the setup string, checks the echo and prints the configuration string for Skyledger.</source>
        <translation>Programme la sonde sur un port série&#xa0;: envoie la chaîne de réglage, vérifie l&apos;écho et affiche la chaîne de configuration pour Skyledger.</translation>
    </message>
    <message>
        <source>Record nothing in the programming history.</source>
        <translation>Ne rien enregistrer dans l&apos;historique de programmation.</translation>
    </message>
    <message>
        <source>This site keeps the sonde with each attempt: give its label with --%1.</source>
        <translation>Ce site enregistre la sonde avec chaque tentative&#xa0;: indiquez son étiquette avec --%1.</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track; nothing was sent. --allow-shared-name programs the sonde all the same.</source>
        <translation>Deux sondes qui émettent le même nom se confondent en une seule trajectoire&#x202f;; rien n&apos;a été envoyé. --allow-shared-name programme la sonde malgré tout.</translation>
    </message>
</context>
<context>
    <name>ProgramResult</name>
    <message>
        <source>There was an error opening the COM port named &quot;%1&quot;</source>
        <translation>Une erreur s&apos;est produite à l&apos;ouverture du port COM nommé &quot;%1&quot;</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port</source>
        <translation>Une erreur s&apos;est produite à l&apos;écriture sur le port COM</translation>
    </message>
    <message>
        <source>Error!  The Nimbrel is not responding</source>
        <translation>Erreur&#x202f;! La Nimbrel ne répond pas</translation>
    </message>
    <message>
        <source>Error!  The Nimbrel&apos;s response was invalid</source>
        <translation>Erreur&#x202f;! La réponse de la Nimbrel est invalide</translation>
    </message>
    <message>
        <source>success</source>
        <translation>réussie</translation>
    </message>
    <message>
        <source>open failed</source>
        <translation>échec d&apos;ouverture</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec d&apos;écriture</translation>
    </message>
    <message>
        <source>no response</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>invalid response</source>
        <translation>réponse invalide</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompue</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port: its adapter was unplugged (%1)</source>
        <translation>Une erreur s&apos;est produite à l&apos;écriture sur le port COM&#xa0;: son adaptateur a été débranché (%1)</translation>
    </message>
    <message>
        <source>There was an error writing to the COM port (%1)</source>
        <translation>Une erreur s&apos;est produite à l&apos;écriture sur le port COM (%1)</translation>
    </message>
    <message>
        <source>Error!  The adapter of the COM port named &quot;%1&quot; was unplugged while waiting for the Nimbrel&apos;s response (%2)</source>
        <translation>Erreur&#x202f;! L&apos;adaptateur du port COM &quot;%1&quot; a été débranché pendant l&apos;attente de la réponse de la Nimbrel (%2)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QuitWatch</name>
    <message>
        <source>the check was stopped.</source>
        <translation>la vérification a été interrompue.</translation>
    </message>
    <message>
        <source>the search was stopped.</source>
        <translation>la recherche a été interrompue.</translation>
    </message>
    <message>
        <source>the attempt was stopped and the port closed; program the sonde again.</source>
        <translation>la tentative a été interrompue et le port fermé&#x202f;; programmez de nouveau la sonde.</translation>
    </message>
    <message>
        <source>Interrupted by SIG%1: %2</source>
        <translation>Interrompu par SIG%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the support report was not written.</source>
        <translation>le rapport d&apos;assistance n&apos;a pas été écrit.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Writes the support report to FILE, one plain-text file to send to support when programming fails: the program&apos;s version and build, the system and Qt versions, the locale, the serial devices with their USB ids, drivers and holders, your groups, the last %1 attempts with their traces, the check of the port last used (nothing is sent) and the settings file. Nothing leaves this machine by itself.</source>
        <translation>Écrit le rapport d&apos;assistance dans FILE, un fichier texte brut à envoyer à l&apos;assistance quand la programmation échoue&#xa0;: la version et la compilation du programme, les versions du système et de Qt, les paramètres régionaux, les périphériques série avec leurs identifiants USB, leurs pilotes et les processus qui les tiennent ouverts, vos groupes, les %1 dernières tentatives avec leurs traces, la vérification du dernier port utilisé (rien n&apos;y est envoyé) et le fichier de réglages. Rien ne quitte cette machine de lui-même.</translation>
    </message>
    <message>
        <source>where to write the report; - prints it on standard output</source>
        <translation>où écrire le rapport&#x202f;; - l&apos;écrit sur la sortie standard</translation>
    </message>
    <message>
        <source>missing FILE</source>
        <translation>FILE manquant</translation>
    </message>
    <message>
        <source>the support report was not written: %1</source>
        <translation>le rapport d&apos;assistance n&apos;a pas été écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>The support report is in %1.</source>
        <translation>Le rapport d&apos;assistance est dans %1.</translation>
    </message>
</context>
<context>
    <name>SerialDevices</name>
    <message>
        <source>link to %1</source>
        <translation>lien vers %1</translation>
    </message>
</context>
<context>
    <name>SeriesCommand</name>
    <message>
        <source>instead of a list: the first sonde&apos;s label, whose number counts up for each further sonde, as the identifier&apos;s does</source>
        <translation>au lieu d&apos;une liste&#x202f;; l&apos;étiquette de la première sonde, dont le numéro augmente pour chaque sonde suivante, comme celui de l&apos;identifiant</translation>
    </message>
    <message>
        <source>with --first: how many sondes the series has</source>
        <translation>avec --first&#xa0;: le nombre de sondes de la série</translation>
    </message>
    <message>
        <source>save each programmed sonde&apos;s flight sheet in FOLDER, named after the sonde</source>
        <translation>enregistrer la fiche de vol de chaque sonde programmée dans DOSSIER, au nom de la sonde</translation>
    </message>
    <message>
        <source>with --sheets: whom a finder of a sonde calls, printed in each sheet&apos;s &quot;If found&quot; box</source>
        <translation>avec --sheets&#xa0;: qui la personne trouvant une sonde doit appeler, imprimé dans le cadre «&#xa0;En cas de découverte&#xa0;» de chaque fiche</translation>
    </message>
    <message>
        <source>give either a list FILE or --first SONDE with --count N</source>
        <translation>indiquez soit une liste FICHIER, soit --first SONDE avec --count N</translation>
    </message>
    <message>
        <source>--first and --count go together</source>
        <translation>--first et --count vont ensemble</translation>
    </message>
    <message>
        <source>too large for a list of sondes</source>
        <translation>trop grand pour une liste de sondes</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Programs a series of sondes in a row with one setup: the sondes of the list FILE (a CSV whose first line names its columns: sonde, and optionally callsign, identifier and delay), or --count sondes from --first on. For each sonde it waits for its cable to come (plug it in, or out and in again), programs it, records it in the programming history and goes on; a failed attempt is offered again for the same sonde at its cable&apos;s next coming. Stopped between sondes (Ctrl+C), the same command goes on where it stopped: a sonde whose newest attempt programmed this setup is done.</source>
        <translation>Programme une série de sondes à la suite avec les mêmes réglages&#xa0;: les sondes de la liste FICHIER (un CSV dont la première ligne nomme ses colonnes&#xa0;: sonde et, au choix, callsign, identifier et delay), ou --count sondes à partir de --first. Pour chaque sonde, la commande attend que son câble arrive (branchez-le, ou débranchez-le et rebranchez-le), la programme, l&apos;enregistre dans l&apos;historique de programmation et continue&#x202f;; une tentative échouée est proposée à nouveau pour la même sonde à la prochaine arrivée de son câble. Arrêtée entre deux sondes (Ctrl+C), la même commande reprend là où elle s&apos;est arrêtée&#xa0;: une sonde dont la tentative la plus récente a programmé ces réglages est faite.</translation>
    </message>
    <message>
        <source>the list of sondes</source>
        <translation>la liste des sondes</translation>
    </message>
    <message>
        <source>--sonde is for one sonde; a series names its sondes in its list or with --first</source>
        <translation>--sonde est pour une seule sonde&#x202f;; une série nomme ses sondes dans sa liste ou avec --first</translation>
    </message>
    <message>
        <source>sonde %1: plug its cable in (or out and in again).</source>
        <translation>sonde %1&#xa0;: branchez son câble (ou débranchez-le et rebranchez-le).</translation>
    </message>
    <message>
        <source>sonde %1: programming through %2.</source>
        <translation>sonde %1&#xa0;: programmation par %2.</translation>
    </message>
    <message>
        <source>sonde %1 is programmed, attempt %2 in the programming history.</source>
        <translation>la sonde %1 est programmée, tentative %2 de l&apos;historique de programmation.</translation>
    </message>
    <message>
        <source>sonde %1 is programmed.</source>
        <translation>la sonde %1 est programmée.</translation>
    </message>
    <message>
        <source>Its flight sheet is in %1.</source>
        <translation>Sa fiche de vol est dans %1.</translation>
    </message>
    <message>
        <source>sonde %1: %2 It is offered again.</source>
        <translation>sonde %1&#xa0;: %2 Elle est proposée à nouveau.</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track; the series stopped before this sonde. --allow-shared-name programs it all the same.</source>
        <translation>Deux sondes qui émettent le même nom se confondent en une seule trace&#x202f;; la série s&apos;est arrêtée avant cette sonde. --allow-shared-name la programme quand même.</translation>
    </message>
    <message>
        <source>the series is complete: %1 of %2 sondes programmed now, %3 before.</source>
        <translation>la série est complète&#xa0;: %1 sondes sur %2 programmées maintenant, %3 auparavant.</translation>
    </message>
    <message>
        <source>the series stopped with %1 of %2 sondes programmed; the same command goes on with the next.</source>
        <translation>la série s&apos;est arrêtée avec %1 sondes sur %2 programmées&#x202f;; la même commande reprend avec la suivante.</translation>
    </message>
</context>
<context>
    <name>SeriesList</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; the columns are sonde, callsign, identifier and delay</source>
        <translation>colonne «&#xa0;%1&#xa0;» inconnue&#x202f;; les colonnes sont sonde, callsign, identifier et delay</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is named twice</source>
        <translation>la colonne «&#xa0;%1&#xa0;» est nommée deux fois</translation>
    </message>
    <message>
        <source>the first line names no column &quot;sonde&quot;</source>
        <translation>la première ligne ne nomme aucune colonne «&#xa0;sonde&#xa0;»</translation>
    </message>
    <message>
        <source>more cells than the first line names columns</source>
        <translation>plus de cellules que la première ligne ne nomme de colonnes</translation>
    </message>
    <message>
        <source>no sonde on this line</source>
        <translation>aucune sonde sur cette ligne</translation>
    </message>
    <message>
        <source>the sonde &quot;%1&quot; is in the list twice</source>
        <translation>la sonde «&#xa0;%1&#xa0;» figure deux fois dans la liste</translation>
    </message>
    <message>
        <source>the list names no sonde</source>
        <translation>la liste ne nomme aucune sonde</translation>
    </message>
    <message>
        <source>the first sonde &quot;%1&quot; holds no number to count up</source>
        <translation>la première sonde «&#xa0;%1&#xa0;» ne contient aucun numéro à augmenter</translation>
    </message>
    <message>
        <source>a series has at least one sonde</source>
        <translation>une série compte au moins une sonde</translation>
    </message>
</context>
<context>
    <name>SeriesRun</name>
    <message>
        <source>sonde %1: %2</source>
        <translation>sonde %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsOptions</name>
    <message>
        <source>Channel %1:</source>
        <translation>Voie %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Default: %2.</source>
        <translation>%1 Par défaut&#xa0;: %2.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Transmission: radio (Morse with a callsign) or serial.</source>
        <translation>Émission&#xa0;: radio (Morse avec un indicatif) ou serial.</translation>
    </message>
    <message>
        <source>Milliseconds between transmissions (0-65535).</source>
        <translation>Millisecondes entre les émissions (0-65535).</translation>
    </message>
    <message>
        <source>Milliseconds per Morse dot (1-255), radio mode.</source>
        <translation>Millisecondes par point Morse (1-255), mode radio.</translation>
    </message>
    <message>
        <source>Amateur radio callsign, radio mode.</source>
        <translation>Indicatif radioamateur, mode radio.</translation>
    </message>
    <message>
        <source>Identifier sent in serial mode.</source>
        <translation>Identifiant émis en mode série.</translation>
    </message>
    <message>
        <source>Serial output delimiter.</source>
        <translation>Séparateur de la sortie série.</translation>
    </message>
    <message>
        <source>Serial output baud rate: 1200, 9600, 300, &quot;1200 Inverted&quot;, &quot;9600 Inverted&quot; or &quot;300 Inverted&quot;.</source>
        <translation>Débit de la sortie série&#xa0;: 1200, 9600, 300, &quot;1200 Inverted&quot;, &quot;9600 Inverted&quot; ou &quot;300 Inverted&quot;.</translation>
    </message>
    <message>
        <source>Channel N (1-8): off, on, raw, voltage, temperature, pressure, humidity (1-7 only), or manual:X1:X2:Y1:Y2 (volts for 1-7, Hz for 8). Repeatable.</source>
        <translation>Voie N (1-8)&#xa0;: off, on, raw, voltage, temperature, pressure, humidity (1-7 seulement), ou manual:X1:X2:Y1:Y2 (volts pour 1-7, Hz pour 8). Répétable.</translation>
    </message>
    <message>
        <source>invalid value for --%1: &apos;%2&apos; (expected %3)</source>
        <translation>valeur invalide pour --%1&#xa0;: &apos;%2&apos; (attendu&#xa0;: %3)</translation>
    </message>
    <message>
        <source>invalid --channel &apos;%1&apos;: %2</source>
        <translation>--channel invalide &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected N=CALC with N from 1 to 8</source>
        <translation>attendu&#xa0;: N=CALC avec N de 1 à 8</translation>
    </message>
    <message>
        <source>channel 8 counts a frequency: raw or manual only</source>
        <translation>la voie 8 compte une fréquence&#xa0;: raw ou manual seulement</translation>
    </message>
    <message>
        <source>unknown calculation</source>
        <translation>calcul inconnu</translation>
    </message>
    <message>
        <source>manual takes X1:X2:Y1:Y2</source>
        <translation>manual prend X1:X2:Y1:Y2</translation>
    </message>
    <message>
        <source>Start from the setup of this profile instead of the start state; the other options change it.</source>
        <translation>Partir des réglages de ce profil au lieu de l&apos;état de départ&#x202f;; les autres options les modifient.</translation>
    </message>
    <message>
        <source>One field of manual channel N&apos;s calibration record: date, by, reference, certificate or note, the text after the colon as it stands (empty clears the field). Repeatable.</source>
        <translation>Un champ de la fiche d&apos;étalonnage de la voie manuelle N&#xa0;: date, by, reference, certificate ou note, le texte après les deux-points tel quel (vide efface le champ). Répétable.</translation>
    </message>
    <message>
        <source>invalid --calibration &apos;%1&apos;: %2</source>
        <translation>--calibration invalide &apos;%1&apos;&#xa0;: %2</translation>
    </message>
    <message>
        <source>expected N=FIELD:TEXT with N from 1 to 8</source>
        <translation>N=CHAMP:TEXTE attendu, N de 1 à 8</translation>
    </message>
    <message>
        <source>unknown field (expected %1)</source>
        <translation>champ inconnu (attendu %1)</translation>
    </message>
    <message>
        <source>channel %1 is not manual</source>
        <translation>la voie %1 n&apos;est pas manuelle</translation>
    </message>
    <message>
        <source>the field is given twice for channel %1</source>
        <translation>le champ est donné deux fois pour la voie %1</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>write the sheet as a PDF to FILE</source>
        <translation>écrire la fiche en PDF dans FILE</translation>
    </message>
    <message>
        <source>whom a finder of the sonde calls, printed in the sheet&apos;s &quot;If found&quot; box (a line break in TEXT starts a new line); without it the box has room to write by hand</source>
        <translation>qui appeler si l&apos;on trouve la sonde, imprimé dans le cadre «&#xa0;Si trouvée&#xa0;» de la fiche (un saut de ligne dans TEXT commence une nouvelle ligne)&#x202f;; sans cette option, le cadre laisse de la place pour l&apos;écrire à la main</translation>
    </message>
    <message>
        <source>the programming history holds no successful attempt</source>
        <translation>l&apos;historique de programmation ne contient aucune tentative réussie</translation>
    </message>
    <message>
        <source>no attempt %1 in the programming history</source>
        <translation>aucune tentative %1 dans l&apos;historique de programmation</translation>
    </message>
    <message>
        <source>attempt %1 did not program its sonde; a flight sheet is only for a successful attempt</source>
        <translation>la tentative %1 n&apos;a pas programmé sa sonde&#x202f;; une fiche de vol n&apos;existe que pour une tentative réussie</translation>
    </message>
    <message>
        <source>Writes the flight sheet of a successful attempt (the newest when no ID is given) as a one-page PDF, A4 or Letter as the locale uses: the sonde, when it was programmed, the transmission settings, what each channel sends and its equation, the setup string with the echo&apos;s verdict, the configuration string and an &quot;If found&quot; box. The file is written whole or not at all.</source>
        <translation>Écrit la fiche de vol d&apos;une tentative réussie (la plus récente sans ID) en PDF d&apos;une page, au format A4 ou Letter selon les paramètres régionaux&#xa0;: la sonde, quand elle a été programmée, les réglages d&apos;émission, ce que chaque voie émet et son équation, la chaîne de réglage avec le verdict sur l&apos;écho, la chaîne de configuration et un cadre «&#xa0;Si trouvée&#xa0;». Le fichier est écrit entièrement ou pas du tout.</translation>
    </message>
    <message>
        <source>the attempt&apos;s id, as history --json gives it</source>
        <translation>l&apos;id de la tentative, tel que le donne history --json</translation>
    </message>
    <message>
        <source>missing --pdf FILE</source>
        <translation>--pdf FILE manquant</translation>
    </message>
    <message>
        <source>the flight sheet was not written: %1</source>
        <translation>la fiche de vol n&apos;a pas été écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The flight sheet of attempt %1 is in %2.</source>
        <translation>La fiche de vol de la tentative %1 est dans %2.</translation>
    </message>
</context>
<context>
    <name>Simulator</name>
    <message>
        <source>cannot make the link %1</source>
        <translation>impossible de créer le lien %1</translation>
    </message>
    <message>
        <source>A Nimbrel-K5 sonde on a pseudo-terminal. Prints the device path on the first line of standard
output, answers every setup string sent to it at %1 baud with its echo (one sent at another
speed with garble), and tells on standard error what it received. Runs until interrupted
(SIGINT, SIGTERM or SIGHUP).</source>
        <translation>Une sonde Nimbrel-K5 sur un pseudo-terminal. Écrit le chemin du périphérique sur la première
ligne de la sortie standard, répond par son écho à chaque chaîne de réglage reçue à %1 bauds
(à une autre vitesse, par des octets brouillés) et indique sur la sortie d&apos;erreur ce qu&apos;elle
a reçu. Tourne jusqu&apos;à interruption (SIGINT, SIGTERM ou SIGHUP).</translation>
    </message>
    <message>
        <source>Make PATH a symbolic link to the device while running.</source>
        <translation>Faire de PATH un lien symbolique vers le périphérique pendant l&apos;exécution.</translation>
    </message>
    <message>
        <source>Misbehave: silent, lowercase, stray-dollar, short or hangup-after=K; loopback (send every byte back at once, as a loopback plug does); noisy=P (change each byte sent back with probability P, 0 to 1). Given more than once, the faults add up.</source>
        <translation>Défaut simulé&#xa0;: silent, lowercase, stray-dollar, short ou hangup-after=K&#x202f;; loopback (renvoyer chaque octet aussitôt, comme une fiche de bouclage)&#x202f;; noisy=P (modifier chaque octet renvoyé avec la probabilité P, de 0 à 1). Option donnée plusieurs fois&#xa0;: les défauts s&apos;additionnent.</translation>
    </message>
    <message>
        <source>unknown fault &quot;%1&quot;</source>
        <translation>défaut inconnu &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>SiteSettings</name>
    <message>
        <source>Set for every user of this machine and locked in %1</source>
        <translation>Fixé pour tous les utilisateurs de cette machine et verrouillé dans %1</translation>
    </message>
</context>
<context>
    <name>StationSync</name>
    <message>
        <source>this programming history is station &quot;%1&quot;&apos;s, not &quot;%2&quot;&apos;s: it was copied from there; this station needs a history of its own</source>
        <translation>cet historique de programmation est celui de la station «&#xa0;%1&#xa0;», pas de «&#xa0;%2&#xa0;»&#xa0;: il a été copié de là-bas&#x202f;; cette station a besoin de son propre historique</translation>
    </message>
    <message>
        <source>no server answered (%1)</source>
        <translation>aucun serveur n&apos;a répondu (%1)</translation>
    </message>
    <message>
        <source>the server refused the login (%1)</source>
        <translation>le serveur a refusé la connexion (%1)</translation>
    </message>
    <message>
        <source>TLS failed (%1)</source>
        <translation>TLS a échoué (%1)</translation>
    </message>
    <message>
        <source>the database refused a row (%1)</source>
        <translation>la base de données a refusé une ligne (%1)</translation>
    </message>
    <message>
        <source>the server failed (%1)</source>
        <translation>le serveur a échoué (%1)</translation>
    </message>
</context>
<context>
    <name>SupportReport</name>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compiler: %1</source>
        <translation>Compilateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Build type: %1</source>
        <translation>Type de compilation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt built against: %1</source>
        <translation>Compilé avec Qt&#xa0;: %1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System: %1</source>
        <translation>Système&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kernel: %1 %2</source>
        <translation>Noyau&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Qt run with: %1</source>
        <translation>Exécuté avec Qt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Locale</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>System locale: %1</source>
        <translation>Paramètres régionaux du système&#xa0;: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Langues&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <translation>%1 non défini</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (processus %2)</translation>
    </message>
    <message>
        <source>Serial devices</source>
        <translation>Périphériques série</translation>
    </message>
    <message>
        <source>This machine knows no serial device.</source>
        <translation>Cette machine ne connaît aucun périphérique série.</translation>
    </message>
    <message>
        <source>   driver: %1</source>
        <translation>   pilote&#xa0;: %1</translation>
    </message>
    <message>
        <source>   held open by: %1</source>
        <translation>   tenu ouvert par&#xa0;: %1</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Not known on this system.</source>
        <translation>Inconnu sur ce système.</translation>
    </message>
    <message>
        <source>Latest attempts</source>
        <translation>Dernières tentatives</translation>
    </message>
    <message>
        <source>Programming history: %1</source>
        <translation>Historique de programmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>The programming history cannot be read: %1</source>
        <translation>Impossible de lire l&apos;historique de programmation&#xa0;: %1</translation>
    </message>
    <message>
        <source>No attempt is recorded.</source>
        <translation>Aucune tentative enregistrée.</translation>
    </message>
    <message>
        <source>Port check</source>
        <translation>Vérification du port</translation>
    </message>
    <message>
        <source>No port has been used yet.</source>
        <translation>Aucun port n&apos;a encore été utilisé.</translation>
    </message>
    <message>
        <source>Port check of %1</source>
        <translation>Vérification du port %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Fichier de réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no settings file.</source>
        <translation>Il n&apos;y a pas de fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file cannot be read: %1</source>
        <translation>Impossible de lire le fichier de réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 support report, written %2</source>
        <translation>Rapport d&apos;assistance de %1, écrit le %2</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>plus de 64 KiB</translation>
    </message>
    <message>
        <source>this file belongs to the programming history; write the report to another file</source>
        <translation>ce fichier appartient à l&apos;historique de programmation&#x202f;; écrivez le rapport d&apos;assistance dans un autre fichier</translation>
    </message>
    <message>
        <source>Not checked: the port&apos;s name is not UTF-8 text.</source>
        <translation>Non vérifié&#xa0;: le nom du port n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Site settings</source>
        <translation>Réglages du site</translation>
    </message>
    <message>
        <source>The machine&apos;s settings file: %1</source>
        <translation>Fichier de réglages de la machine&#xa0;: %1</translation>
    </message>
    <message>
        <source>from the site, locked</source>
        <translation>du site, verrouillé</translation>
    </message>
    <message>
        <source>from the site</source>
        <translation>du site</translation>
    </message>
    <message>
        <source>the user&apos;s own</source>
        <translation>propre à l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Station network</source>
        <translation>Réseau de stations</translation>
    </message>
    <message>
        <source>No server configured.</source>
        <translation>Aucun serveur configuré.</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last sync: %1 to %2</source>
        <translation>Dernière synchronisation&#xa0;: %1 vers %2</translation>
    </message>
    <message>
        <source>Last sync: never</source>
        <translation>Dernière synchronisation&#xa0;: jamais</translation>
    </message>
</context>
<context>
    <name>SupportReportSaving</name>
    <message>
        <source>Save Support Report</source>
        <translation>Enregistrer le rapport d&apos;assistance</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The support report was not written:

   %1</source>
        <translation>Le rapport d&apos;assistance n&apos;a pas été écrit&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>The support report is in %1.</source>
        <translation>Le rapport d&apos;assistance est dans %1.</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>the connection to %1 is not verified TLS (Network/AllowPlaintext)</source>
        <translation>la connexion à %1 n&apos;est pas en TLS vérifié (Network/AllowPlaintext)</translation>
    </message>
    <message>
        <source>Sends every attempt of the programming history that the station network&apos;s server lacks, and the end of every attempt it holds unfinished, in batches of %1, each one transaction; what the server holds already is not sent again. The server is the setting Network/Connection, the station its login role; the password is in libpq&apos;s password file or service file, never in the setting.</source>
        <translation>Envoie chaque tentative de l&apos;historique de programmation qui manque au serveur du réseau de stations, et la fin de chaque tentative qu&apos;il détient inachevée, par lots de %1, chacun une transaction&#x202f;; ce que le serveur détient déjà n&apos;est pas renvoyé. Le serveur est le paramètre Network/Connection, la station son rôle de connexion&#x202f;; le mot de passe est dans le fichier de mots de passe ou de services de libpq, jamais dans le paramètre.</translation>
    </message>
    <message>
        <source>station setup prints the SQL that sets up the station network&apos;s database: its tables, the group role nimbrel_k5_station and row-level security, so that each station inserts and completes only its own attempts, reads every station&apos;s, and nobody changes another&apos;s or deletes any; with --station a login role for each station named. With --apply it runs them instead, connected as the database&apos;s owner.</source>
        <translation>station setup affiche le SQL qui met en place la base de données du réseau de stations&#xa0;: ses tables, le rôle de groupe nimbrel_k5_station et la sécurité au niveau des lignes, de sorte que chaque station n&apos;insère et ne complète que ses propres tentatives, lit celles de toutes les stations, et que personne ne modifie celles d&apos;une autre ni n&apos;en supprime aucune&#x202f;; avec --station un rôle de connexion pour chaque station nommée. Avec --apply il les exécute à la place, connecté en propriétaire de la base de données.</translation>
    </message>
    <message>
        <source>Make a login role for the station NAME (repeatable).</source>
        <translation>Créer un rôle de connexion pour la station NAME (répétable).</translation>
    </message>
    <message>
        <source>Run the statements on the server instead of printing them.</source>
        <translation>Exécuter les instructions sur le serveur au lieu de les afficher.</translation>
    </message>
    <message>
        <source>give what to do: station setup</source>
        <translation>indiquez quoi faire&#xa0;: station setup</translation>
    </message>
    <message>
        <source>%1: the station network is set up</source>
        <translation>%1&#xa0;: le réseau de stations est en place</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n attempts sent, %2 completed, %3 there already</source>
        <translation>
            <numerusform>%1&#xa0;: %n tentative envoyée, %2 complétées, %3 déjà présentes</numerusform>
            <numerusform>%1&#xa0;: %n tentatives envoyées, %2 complétées, %3 déjà présentes</numerusform>
        </translation>
    </message>
    <message>
        <source>setup, the one action there is.</source>
        <translation>setup, la seule action qui existe.</translation>
    </message>
</context>
<context>
    <name>SyncSchedule</name>
    <message>
        <source>The station network&apos;s sync failed: %1. It is tried again later; nothing is lost.</source>
        <translation>La synchronisation avec le réseau de stations a échoué&#xa0;: %1. Elle sera retentée plus tard&#x202f;; rien n&apos;est perdu.</translation>
    </message>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, no sync yet</source>
        <translation>
            <numerusform>Réseau&#xa0;: %n tentative pas encore envoyée, aucune synchronisation encore</numerusform>
            <numerusform>Réseau&#xa0;: %n tentatives pas encore envoyées, aucune synchronisation encore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Network: %n attempts not yet sent, last sync %1</source>
        <translation>
            <numerusform>Réseau&#xa0;: %n tentative pas encore envoyée, dernière synchronisation %1</numerusform>
            <numerusform>Réseau&#xa0;: %n tentatives pas encore envoyées, dernière synchronisation %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutDlg</name>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this box</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Web address: %1</source>
        <translation>Adresse web&#xa0;: %1</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TCalibrationPlot</name>
    <message>
        <source>Calibration line</source>
        <translation>Droite d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration points</source>
        <translation>Points d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Value sent</source>
        <translation>Valeur envoyée</translation>
    </message>
    <message>
        <source>Deviation (right axis)</source>
        <translation>Écart (axe de droite)</translation>
    </message>
    <message>
        <source>Not representable</source>
        <translation>Non représentable</translation>
    </message>
    <message>
        <source>Calibrated value</source>
        <translation>Valeur étalonnée</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>TCalibrationRecordFields</name>
    <message>
        <source>When the calibration was made</source>
        <translation>Date de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Enter the day the two calibration points were measured</source>
        <translation>Saisissez le jour où les deux points d&apos;étalonnage ont été mesurés</translation>
    </message>
    <message>
        <source>Who calibrated</source>
        <translation>Auteur de l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Enter who measured the two calibration points</source>
        <translation>Saisissez qui a mesuré les deux points d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The reference instrument</source>
        <translation>L&apos;instrument de référence</translation>
    </message>
    <message>
        <source>Enter the instrument the calibration was measured against</source>
        <translation>Saisissez l&apos;instrument par rapport auquel l&apos;étalonnage a été mesuré</translation>
    </message>
    <message>
        <source>The reference instrument&apos;s certificate</source>
        <translation>Le certificat de l&apos;instrument de référence</translation>
    </message>
    <message>
        <source>Enter the certificate number of the reference instrument</source>
        <translation>Saisissez le numéro de certificat de l&apos;instrument de référence</translation>
    </message>
    <message>
        <source>A note on the calibration</source>
        <translation>Une remarque sur l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Enter anything else to keep with this calibration</source>
        <translation>Saisissez ce qu&apos;il faut garder d&apos;autre avec cet étalonnage</translation>
    </message>
    <message>
        <source>Calibration record</source>
        <translation>Fiche d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
</context>
<context>
    <name>TCalibrationView</name>
    <message>
        <source>Voltage (V)</source>
        <translation>Tension (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Calibration plot</source>
        <translation>Graphique d&apos;étalonnage</translation>
    </message>
    <message>
        <source>What the sonde sends</source>
        <translation>Ce que la sonde envoie</translation>
    </message>
    <message>
        <source>What the sonde sends for a voltage</source>
        <translation>Ce que la sonde envoie pour une tension</translation>
    </message>
    <message>
        <source>What the sonde sends for a frequency</source>
        <translation>Ce que la sonde envoie pour une fréquence</translation>
    </message>
    <message>
        <source>A voltage the sensor gives</source>
        <translation>Une tension du capteur</translation>
    </message>
    <message>
        <source>Type a voltage to see the value the sonde sends for it</source>
        <translation>Saisissez une tension pour voir la valeur que la sonde envoie pour elle</translation>
    </message>
    <message>
        <source>A frequency the sensor gives</source>
        <translation>Une fréquence du capteur</translation>
    </message>
    <message>
        <source>Type a frequency to see the value the sonde sends for it</source>
        <translation>Saisissez une fréquence pour voir la valeur que la sonde envoie pour elle</translation>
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
        <translation>Pas une tension</translation>
    </message>
    <message>
        <source>Not a frequency</source>
        <translation>Pas une fréquence</translation>
    </message>
    <message>
        <source>Outside the converter&apos;s range, 0 V to %1 V</source>
        <translation>Hors de la plage du convertisseur, 0 V à %1 V</translation>
    </message>
    <message>
        <source>Outside the counter&apos;s range, 0 Hz to %1 Hz</source>
        <translation>Hors de la plage du compteur, 0 Hz à %1 Hz</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>valeur brute %1</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>At %1 the sonde sends a value outside what the equation can represent</source>
        <translation>À %1, la sonde envoie une valeur hors de ce que l&apos;équation peut représenter</translation>
    </message>
    <message>
        <source>At %1 the sonde sends %2 (exactly %3)</source>
        <translation>À %1, la sonde envoie %2 (exactement %3)</translation>
    </message>
    <message>
        <source>%1
Equation: %2
%3</source>
        <translation>%1
Équation&#xa0;: %2
%3</translation>
    </message>
    <message>
        <source>%1
Equation: %2</source>
        <translation>%1
Équation&#xa0;: %2</translation>
    </message>
    <message>
        <source>Equation: %1</source>
        <translation>Équation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TChannelConfigDisplay</name>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Voie %1</translation>
    </message>
    <message>
        <source>Channel %1 calculation</source>
        <translation>Calcul de la voie %1</translation>
    </message>
    <message>
        <source>Click to change the calculation of channel %1</source>
        <translation>Cliquer pour changer le calcul de la voie %1</translation>
    </message>
    <message>
        <source>Click, or press Space, to choose how channel %1 is calculated</source>
        <translation>Cliquez, ou appuyez sur Espace, pour choisir le calcul de la voie %1</translation>
    </message>
</context>
<context>
    <name>TChannelWizardForm</name>
    <message>
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Manual - LINEAR FIT</source>
        <translation>Manuel - AJUSTEMENT LINÉAIRE</translation>
    </message>
    <message>
        <source>Use a custom equation</source>
        <translation>Utiliser une équation personnalisée</translation>
    </message>
    <message>
        <source>Select Manual to generate a linear equation for a custom sensor</source>
        <translation>Choisissez Manuel pour créer une équation linéaire pour un capteur particulier</translation>
    </message>
    <message>
        <source>Calibration points</source>
        <translation>Points d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Sensor Min</source>
        <translation>Capteur min</translation>
    </message>
    <message>
        <source>Sensor Max</source>
        <translation>Capteur max</translation>
    </message>
    <message>
        <source>Calibrated Value</source>
        <translation>Valeur étalonnée</translation>
    </message>
    <message>
        <source>%1, Sensor Min</source>
        <translation>%1, capteur min</translation>
    </message>
    <message>
        <source>%1, Sensor Max</source>
        <translation>%1, capteur max</translation>
    </message>
    <message>
        <source>Calibrated Value, Sensor Min</source>
        <translation>Valeur étalonnée, capteur min</translation>
    </message>
    <message>
        <source>Calibrated Value, Sensor Max</source>
        <translation>Valeur étalonnée, capteur max</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Accept changes</source>
        <translation>Valider les modifications</translation>
    </message>
    <message>
        <source>Accept these settings</source>
        <translation>Valider ces réglages</translation>
    </message>
    <message>
        <source>Forget changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Forget these changes</source>
        <translation>Abandonner ces modifications</translation>
    </message>
    <message>
        <source>%1, channel %2</source>
        <translation>%1, voie %2</translation>
    </message>
    <message>
        <source>Frequency Channel Configuration</source>
        <translation>Configuration de la voie de fréquence</translation>
    </message>
    <message>
        <source>Raw Frequency Values</source>
        <translation>Valeurs de fréquence brutes</translation>
    </message>
    <message>
        <source>Send the raw value</source>
        <translation>Envoyer la valeur brute</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Voltage Channel Configuration</source>
        <translation>Configuration de la voie de tension</translation>
    </message>
    <message>
        <source>Standard Equation</source>
        <translation>Équation standard</translation>
    </message>
    <message>
        <source>Use a predefined equation</source>
        <translation>Utiliser une équation prédéfinie</translation>
    </message>
    <message>
        <source>Select Standard to use an equation predefined at Veltrona</source>
        <translation>Choisissez Équation standard pour utiliser une équation prédéfinie par Veltrona</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
</context>
<context>
    <name>TFlightSheetDialog</name>
    <message>
        <source>Flight Sheet</source>
        <translation>Fiche de vol</translation>
    </message>
    <message>
        <source>If the sonde is found, its finder is asked to &amp;contact:</source>
        <translation>Si la sonde est trouvée, la fiche demande de &amp;contacter&#xa0;:</translation>
    </message>
    <message>
        <source>Contact if found</source>
        <translation>Contact si trouvée</translation>
    </message>
    <message>
        <source>Printed in the sheet&apos;s &quot;If found&quot; box, one line each; kept for the next sheet</source>
        <translation>Imprimé dans le cadre «&#xa0;Si trouvée&#xa0;» de la fiche, une ligne chacun&#x202f;; conservé pour la fiche suivante</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Save as PDF...</source>
        <translation>&amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save Flight Sheet</source>
        <translation>Enregistrer la fiche de vol</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The flight sheet was not written:

   %1</source>
        <translation>La fiche de vol n&apos;a pas été écrite&#xa0;:

   %1</translation>
    </message>
</context>
<context>
    <name>THistoryListModel</name>
    <message>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Callsign / Identifier</source>
        <translation>Indicatif / Identifiant</translation>
    </message>
    <message>
        <source>Configuration String</source>
        <translation>Chaîne de configuration</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Historique de programmation</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected attempt&apos;s configuration string (Ctrl+C)</source>
        <translation>Copier la chaîne de configuration de la tentative choisie (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Détails...</translation>
    </message>
    <message>
        <source>What the selected attempt sent and received, and when (Enter)</source>
        <translation>Ce que la tentative choisie a envoyé et reçu, et quand (Entrée)</translation>
    </message>
    <message>
        <source>Export Programming History</source>
        <translation>Exporter l&apos;historique de programmation</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No programming attempt recorded yet</source>
        <translation>Aucune tentative de programmation enregistrée pour l&apos;instant</translation>
    </message>
    <message>
        <source>1 attempt</source>
        <translation>1 tentative</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>The programming history was not exported:

   %1</source>
        <translation>L&apos;historique de programmation n&apos;a pas été exporté&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>The programming history cannot be read (%1)</source>
        <translation>Impossible de lire l&apos;historique de programmation (%1)</translation>
    </message>
    <message>
        <source>&amp;Sonde:</source>
        <translation>&amp;Sonde&#xa0;:</translation>
    </message>
    <message>
        <source>Sonde</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Show only the attempts of the sonde with this label</source>
        <translation>N&apos;afficher que les tentatives de la sonde portant cette étiquette</translation>
    </message>
    <message>
        <source>No attempt of sonde &quot;%1&quot; recorded</source>
        <translation>Aucune tentative de la sonde &quot;%1&quot; enregistrée</translation>
    </message>
    <message>
        <source>&amp;Flight Sheet...</source>
        <translation>&amp;Fiche de vol...</translation>
    </message>
    <message>
        <source>Print the selected attempt&apos;s flight sheet, or save it as a PDF</source>
        <translation>Imprimer la fiche de vol de la tentative choisie, ou l&apos;enregistrer en PDF</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Configure a Nimbrel-K5</source>
        <translation>Configurer une Nimbrel-K5</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Programming &amp;History...</source>
        <translation>&amp;Historique de programmation...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;COM Port</source>
        <translation>Port &amp;COM</translation>
    </message>
    <message>
        <source>&amp;Search for com ports</source>
        <translation>&amp;Rechercher les ports COM</translation>
    </message>
    <message>
        <source>Check &amp;Port...</source>
        <translation>&amp;Vérifier le port...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Programming &amp;Instructions</source>
        <translation>&amp;Instructions de programmation</translation>
    </message>
    <message>
        <source>Save Support &amp;Report...</source>
        <translation>Enregistrer le rappor&amp;t d&apos;assistance...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Data Transmission</source>
        <translation>Émission des données</translation>
    </message>
    <message>
        <source>Delay between transmissions:</source>
        <translation>Délai entre émissions&#xa0;:</translation>
    </message>
    <message>
        <source>msec (0 - 65535)</source>
        <translation>ms (0 - 65535)</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Transmit data via radio</source>
        <translation>Émettre les données par radio</translation>
    </message>
    <message>
        <source>Select Radio to enable data transmissions in Morse Code via radio</source>
        <translation>Choisissez Radio pour émettre les données en Morse par radio</translation>
    </message>
    <message>
        <source>Radio settings</source>
        <translation>Réglages radio</translation>
    </message>
    <message>
        <source>Morse Speed</source>
        <translation>Vitesse Morse</translation>
    </message>
    <message>
        <source>dot =</source>
        <translation>point =</translation>
    </message>
    <message>
        <source>Morse Speed: dot (msec)</source>
        <translation>Vitesse Morse&#xa0;: point (ms)</translation>
    </message>
    <message>
        <source>msec (1-255)</source>
        <translation>ms (1-255)</translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Indicatif&#xa0;:</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Transmit data via serial port</source>
        <translation>Émettre les données par le port série</translation>
    </message>
    <message>
        <source>Select serial port to transmit data digitally via the serial port</source>
        <translation>Choisissez Port série pour émettre les données en numérique par le port série</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Réglages du port série</translation>
    </message>
    <message>
        <source>Comma  Delimited</source>
        <translation>Séparateur virgule</translation>
    </message>
    <message>
        <source>Separates data points with commas</source>
        <translation>Sépare les mesures par des virgules</translation>
    </message>
    <message>
        <source>Separates data points with commas in serial data transmission</source>
        <translation>Sépare les mesures par des virgules dans l&apos;émission série</translation>
    </message>
    <message>
        <source>Tab  Delimited</source>
        <translation>Séparateur tabulation</translation>
    </message>
    <message>
        <source>Separates data points with tabs</source>
        <translation>Sépare les mesures par des tabulations</translation>
    </message>
    <message>
        <source>Separates data points with tab characters in serial data transmission</source>
        <translation>Sépare les mesures par des tabulations dans l&apos;émission série</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Débit (bauds)</translation>
    </message>
    <message>
        <source>The baud rate of the sonde&apos;s serial output</source>
        <translation>Le débit en bauds de la sortie série de la sonde</translation>
    </message>
    <message>
        <source>Identifier:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <source>Channel Configuration</source>
        <translation>Configuration des voies</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Voie</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Program the Nimbrel</source>
        <translation>Programmer la Nimbrel</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Program Sonde</source>
        <translation>Programmer la sonde</translation>
    </message>
    <message>
        <source>Check the settings and program the sonde on the port above</source>
        <translation>Vérifier les réglages et programmer la sonde sur le port ci-dessus</translation>
    </message>
    <message>
        <source>Select a serial port or type its device path</source>
        <translation>Choisir un port série ou taper son chemin</translation>
    </message>
    <message>
        <source>Select the port to use to program the Nimbrel, or type a device path such as /dev/ttyUSB0</source>
        <translation>Choisissez le port pour programmer la Nimbrel, ou tapez un chemin de périphérique comme /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Error! Cannot open this port</source>
        <translation>Erreur&#x202f;! Impossible d&apos;ouvrir ce port</translation>
    </message>
    <message>
        <source>There was an error opening the COM port</source>
        <translation>Une erreur s&apos;est produite à l&apos;ouverture du port COM</translation>
    </message>
    <message>
        <source>Error! Cannot write to this port</source>
        <translation>Erreur&#x202f;! Impossible d&apos;écrire sur ce port</translation>
    </message>
    <message>
        <source>Error programming sonde:

   %1</source>
        <translation>Échec de la programmation de la sonde&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Only a profile (.k5p) opens when dropped here</source>
        <translation>Seul un profil (.k5p) s&apos;ouvre lorsqu&apos;il est déposé ici</translation>
    </message>
    <message>
        <source>Program a Se&amp;ries...</source>
        <translation>Pro&amp;grammer une série...</translation>
    </message>
</context>
<context>
    <name>TManualWindow</name>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>This page is not yet translated into your language; it is shown in English.</source>
        <translation>Cette page n&apos;est pas encore traduite dans votre langue&#x202f;; elle est affichée en anglais.</translation>
    </message>
    <message>
        <source>Manual page</source>
        <translation>Page du manuel</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Introuvable.</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n sections.</source>
        <translation>
            <numerusform>Trouvé dans %n section.</numerusform>
            <numerusform>Trouvé dans %n sections.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TNetworkStatus</name>
    <message>
        <source>Station network</source>
        <translation>Réseau de stations</translation>
    </message>
    <message>
        <source>%1; the last sync failed: %2</source>
        <translation>%1&#x202f;; la dernière synchronisation a échoué&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TPortCheckDlg</name>
    <message>
        <source>A &amp;loopback plug is on the cable in place of the sonde</source>
        <translation>Une fiche de &amp;bouclage est branchée sur le câble à la place de la sonde</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Check Port</source>
        <translation>Vérifier le port</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Loopback plug</source>
        <translation>Fiche de bouclage</translation>
    </message>
    <message>
        <source>Program the sonde</source>
        <translation>Programmer la sonde</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check report</source>
        <translation>Rapport de vérification</translation>
    </message>
    <message>
        <source>Program the &amp;sonde with the main window&apos;s settings</source>
        <translation>Programmer la &amp;sonde avec les réglages de la fenêtre principale</translation>
    </message>
    <message>
        <source>The main window&apos;s settings are refused: nothing was sent to the sonde.</source>
        <translation>Les réglages de la fenêtre principale sont refusés&#xa0;: rien n&apos;a été envoyé à la sonde.</translation>
    </message>
</context>
<context>
    <name>TProfileFiles</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Recent Profiles</source>
        <translation>Profils récents</translation>
    </message>
    <message>
        <source>Open Profile</source>
        <translation>Ouvrir un profil</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Cannot open the profile:

   %1</source>
        <translation>Impossible d&apos;ouvrir le profil&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>This is not a profile the programmer takes:

   %1</source>
        <translation>Ce profil n&apos;est pas accepté par le programmateur&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>The profile was not saved:

   %1</source>
        <translation>Le profil n&apos;a pas été enregistré&#xa0;:

   %1</translation>
    </message>
    <message>
        <source>Nimbrel-K5 profiles (*.k5p)</source>
        <translation>Profils Nimbrel-K5 (*.k5p)</translation>
    </message>
</context>
<context>
    <name>TProgramDlg</name>
    <message>
        <source>Programming the Nimbrel</source>
        <translation>Programmation de la Nimbrel</translation>
    </message>
    <message>
        <source>Programming progress</source>
        <translation>Avancement de la programmation</translation>
    </message>
    <message>
        <source>How far the setup string has been sent and checked</source>
        <translation>Avancement de l&apos;envoi et de la vérification de la chaîne de réglage</translation>
    </message>
    <message>
        <source>Programming progress: %1</source>
        <translation>Avancement de la programmation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TProgramExchange</name>
    <message>
        <source>Sending configuration</source>
        <translation>Envoi de la configuration</translation>
    </message>
    <message>
        <source>Waiting for response</source>
        <translation>Attente de la réponse</translation>
    </message>
</context>
<context>
    <name>TProgramSuccessfulDlg</name>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#x202f;!</translation>
    </message>
    <message>
        <source>The Nimbrel has been successfully programmed.</source>
        <translation>La Nimbrel a été programmée avec succès.</translation>
    </message>
    <message>
        <source>You can copy this configuration string directly into</source>
        <translation>Vous pouvez copier cette chaîne de configuration directement dans</translation>
    </message>
    <message>
        <source>Skyledger:</source>
        <translation>Skyledger&#xa0;:</translation>
    </message>
    <message>
        <source>The configuration string to enter in Skyledger; it cannot be changed here</source>
        <translation>La chaîne de configuration à saisir dans Skyledger&#x202f;; elle ne peut pas être modifiée ici</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the configuration string</source>
        <translation>Copier la chaîne de configuration</translation>
    </message>
    <message>
        <source>Put the configuration string on the clipboard, to paste it into Skyledger</source>
        <translation>Mettre la chaîne de configuration dans le presse-papiers, pour la coller dans Skyledger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Fermer cette boîte de dialogue</translation>
    </message>
    <message>
        <source>&amp;Flight Sheet...</source>
        <translation>&amp;Fiche de vol...</translation>
    </message>
    <message>
        <source>Print the flight sheet</source>
        <translation>Imprimer la fiche de vol</translation>
    </message>
    <message>
        <source>Print this sonde&apos;s flight sheet, or save it as a PDF, to keep with the payload and the launch record</source>
        <translation>Imprimer la fiche de vol de cette sonde, ou l&apos;enregistrer en PDF, à garder avec la charge utile et le registre du lâcher</translation>
    </message>
    <message>
        <source>The configuration string is copied.</source>
        <translation>La chaîne de configuration est copiée.</translation>
    </message>
</context>
<context>
    <name>TProgrammingInstructionsDlg</name>
    <message>
        <source>  1. Set up the Nimbrel transmission and channel parameters.</source>
        <translation>  1. Réglez l&apos;émission et les voies de la Nimbrel.</translation>
    </message>
    <message>
        <source>  2. Connect the Nimbrel to a serial port, using the supplied cable.</source>
        <translation>  2. Reliez la Nimbrel à un port série avec le câble fourni.</translation>
    </message>
    <message>
        <source>  3. Select the same serial port under &quot;Com Port&quot;.
        Note: You can also type the name of the port, or attempt to
        search for it from the main menu.</source>
        <translation>  3. Choisissez ce même port série sous «&#xa0;Port COM&#xa0;».
        Remarque&#xa0;: vous pouvez aussi taper le nom du port, ou le
        rechercher depuis le menu principal.</translation>
    </message>
    <message>
        <source>  4. Turn the Nimbrel on.</source>
        <translation>  4. Allumez la Nimbrel.</translation>
    </message>
    <message>
        <source>  5. Wait for the Nimbrel transmission light to come on, and then go off.</source>
        <translation>  5. Attendez que le voyant d&apos;émission de la Nimbrel s&apos;allume, puis s&apos;éteigne.</translation>
    </message>
    <message>
        <source>  6. Within the next 10 seconds, press the &quot;Program Sonde&quot; button.</source>
        <translation>  6. Dans les 10 secondes qui suivent, appuyez sur «&#xa0;Programmer la sonde&#xa0;».</translation>
    </message>
    <message>
        <source>  7. If all goes well, you will be presented with a configuration string to use
        with the Skyledger program, available at %1.
        </source>
        <translation>  7. Si tout va bien, une chaîne de configuration s&apos;affiche, à utiliser
        avec le programme Skyledger, disponible sur %1.
        </translation>
    </message>
    <message>
        <source>        Note: If programming is not successful, turn off the Nimbrel,
        address the errors presented, and start again at step 4.</source>
        <translation>        Remarque&#xa0;: si la programmation échoue, éteignez la Nimbrel,
        corrigez les erreurs indiquées et reprenez à l&apos;étape 4.</translation>
    </message>
    <message>
        <source>How to program the Nimbrel-K5</source>
        <translation>Comment programmer la Nimbrel-K5</translation>
    </message>
    <message>
        <source>Programming Instructions</source>
        <translation>Instructions de programmation</translation>
    </message>
</context>
<context>
    <name>TSerialPortDlg</name>
    <message>
        <source>Searching for serial ports: Finished.</source>
        <translation>Recherche des ports série&#xa0;: terminée.</translation>
    </message>
    <message>
        <source>You may select from the following ports:</source>
        <translation>Vous pouvez choisir parmi les ports suivants&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Find by cable</source>
        <translation>&amp;Trouver par le câble</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Searching serial ports</source>
        <translation>Recherche des ports série</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Avancement de la recherche</translation>
    </message>
    <message>
        <source>The ports that opened; the one selected goes to the port field</source>
        <translation>Les ports qui se sont ouverts&#x202f;; celui choisi va dans le champ du port</translation>
    </message>
    <message>
        <source>Take the selected port into the port field</source>
        <translation>Mettre le port choisi dans le champ du port</translation>
    </message>
    <message>
        <source>Find by cable</source>
        <translation>Trouver par le câble</translation>
    </message>
    <message>
        <source>Finding by cable</source>
        <translation>Recherche par le câble</translation>
    </message>
</context>
<context>
    <name>TSeriesDialog</name>
    <message>
        <source>Program a Series</source>
        <translation>Programmer une série</translation>
    </message>
    <message>
        <source>&amp;Sondes, one a line after a line naming the columns (sonde, and optionally callsign, identifier and delay):</source>
        <translation>&amp;Sondes, une par ligne après une ligne nommant les colonnes (sonde et, au choix, callsign, identifier et delay)&#xa0;:</translation>
    </message>
    <message>
        <source>Sondes</source>
        <translation>Sondes</translation>
    </message>
    <message>
        <source>A list as the command line&apos;s series takes it: a first line naming the columns, then one sonde a line</source>
        <translation>Une liste telle que la prend la commande series&#xa0;: une première ligne nommant les colonnes, puis une sonde par ligne</translation>
    </message>
    <message>
        <source>Save flight sheets in &amp;folder:</source>
        <translation>Enregistrer les fiches de vol dans le &amp;dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Flight sheets folder</source>
        <translation>Dossier des fiches de vol</translation>
    </message>
    <message>
        <source>Empty saves no sheet</source>
        <translation>Vide, aucune fiche n&apos;est enregistrée</translation>
    </message>
    <message>
        <source>Series status</source>
        <translation>État de la série</translation>
    </message>
    <message>
        <source>What the series did</source>
        <translation>Ce que la série a fait</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>Dé&amp;marrer</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>A&amp;rrêter</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>The series did not start: %1</source>
        <translation>La série n&apos;a pas démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sonde %1: plug its cable in (or out and in again).</source>
        <translation>Sonde %1&#xa0;: branchez son câble (ou débranchez-le et rebranchez-le).</translation>
    </message>
    <message>
        <source>Sonde %1: programming through %2.</source>
        <translation>Sonde %1&#xa0;: programmation par %2.</translation>
    </message>
    <message>
        <source>Sonde %1 is programmed.</source>
        <translation>La sonde %1 est programmée.</translation>
    </message>
    <message>
        <source>Sonde %1 is programmed; its flight sheet is in %2.</source>
        <translation>La sonde %1 est programmée&#x202f;; sa fiche de vol est dans %2.</translation>
    </message>
    <message>
        <source>Sonde %1: %2 It is offered again.</source>
        <translation>Sonde %1&#xa0;: %2 Elle est proposée à nouveau.</translation>
    </message>
    <message>
        <source>The series is complete: %1 of %2 sondes programmed now, %3 before.</source>
        <translation>La série est complète&#xa0;: %1 sondes sur %2 programmées maintenant, %3 auparavant.</translation>
    </message>
    <message>
        <source>The series stopped with %1 of %2 sondes programmed; Start goes on with the next.</source>
        <translation>La série s&apos;est arrêtée avec %1 sondes sur %2 programmées&#x202f;; Démarrer reprend avec la suivante.</translation>
    </message>
    <message>
        <source>A &amp;list of sondes</source>
        <translation>Une &amp;liste de sondes</translation>
    </message>
    <message>
        <source>The sondes typed below, one a line</source>
        <translation>Les sondes saisies ci-dessous, une par ligne</translation>
    </message>
    <message>
        <source>Sondes co&amp;unted up from a first one</source>
        <translation>Sondes &amp;numérotées à la suite d&apos;une première</translation>
    </message>
    <message>
        <source>The first sonde&apos;s number counts up for each further sonde, as the identifier&apos;s does in serial mode</source>
        <translation>Le numéro de la première sonde augmente pour chaque sonde suivante, comme celui de l&apos;identifiant en mode série</translation>
    </message>
    <message>
        <source>F&amp;irst sonde:</source>
        <translation>&amp;Première sonde&#xa0;:</translation>
    </message>
    <message>
        <source>First sonde</source>
        <translation>Première sonde</translation>
    </message>
    <message>
        <source>The label on the first sonde, with a number in it</source>
        <translation>L&apos;étiquette de la première sonde, avec un numéro</translation>
    </message>
    <message>
        <source>&amp;Number of sondes:</source>
        <translation>N&amp;ombre de sondes&#xa0;:</translation>
    </message>
    <message>
        <source>Number of sondes</source>
        <translation>Nombre de sondes</translation>
    </message>
    <message>
        <source>How many sondes the series has</source>
        <translation>Le nombre de sondes de la série</translation>
    </message>
    <message>
        <source>Choose Fol&amp;der...</source>
        <translation>C&amp;hoisir le dossier...</translation>
    </message>
    <message>
        <source>Chooses the folder the flight sheets are saved in</source>
        <translation>Choisit le dossier où les fiches de vol sont enregistrées</translation>
    </message>
    <message>
        <source>If a sonde is found, its finder is asked to &amp;contact:</source>
        <translation>Si une sonde est trouvée, la fiche demande de &amp;contacter&#xa0;:</translation>
    </message>
    <message>
        <source>Contact if found</source>
        <translation>Contact si trouvée</translation>
    </message>
    <message>
        <source>Printed in each sheet&apos;s &quot;If found&quot; box, one line each; kept for the next sheet</source>
        <translation>Imprimé dans le cadre «&#xa0;Si trouvée&#xa0;» de chaque fiche, une ligne chacun&#x202f;; conservé pour la fiche suivante</translation>
    </message>
    <message>
        <source>One line for each step of the series, the newest last</source>
        <translation>Une ligne par étape de la série, la plus récente en dernier</translation>
    </message>
    <message>
        <source>Starts the series, or goes on with the next sonde not yet programmed</source>
        <translation>Démarre la série ou reprend avec la prochaine sonde pas encore programmée</translation>
    </message>
    <message>
        <source>Stops the series once the sonde being programmed is done</source>
        <translation>Arrête la série une fois la sonde en cours programmée</translation>
    </message>
    <message>
        <source>Closes the window; a sonde being programmed is interrupted</source>
        <translation>Ferme la fenêtre&#x202f;; une sonde en cours de programmation est interrompue</translation>
    </message>
    <message>
        <source>Save Flight Sheets in Folder</source>
        <translation>Enregistrer les fiches de vol dans le dossier</translation>
    </message>
</context>
<context>
    <name>TSondeFields</name>
    <message>
        <source>Sonde and Flight</source>
        <translation>Sonde et vol</translation>
    </message>
    <message>
        <source>&amp;Sonde</source>
        <translation>&amp;Sonde</translation>
    </message>
    <message>
        <source>F&amp;light</source>
        <translation>&amp;Vol</translation>
    </message>
    <message>
        <source>N&amp;ote</source>
        <translation>N&amp;ote</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde</source>
        <translation>Numéro de série ou étiquette de la sonde</translation>
    </message>
    <message>
        <source>The serial number or label on the sonde, typed or scanned; it is kept with the attempt</source>
        <translation>Numéro de série ou étiquette de la sonde, saisi ou scanné&#x202f;; il est enregistré avec la tentative</translation>
    </message>
    <message>
        <source>The flight&apos;s name</source>
        <translation>Nom du vol</translation>
    </message>
    <message>
        <source>The flight&apos;s name, kept with the attempt</source>
        <translation>Nom du vol, enregistré avec la tentative</translation>
    </message>
    <message>
        <source>A note</source>
        <translation>Une note</translation>
    </message>
    <message>
        <source>A note kept with the attempt</source>
        <translation>Une note enregistrée avec la tentative</translation>
    </message>
    <message>
        <source>This site keeps the sonde with each attempt: type or scan its label into &quot;Sonde&quot;.</source>
        <translation>Ce site enregistre la sonde avec chaque tentative&#xa0;: saisissez ou scannez son étiquette dans «&#xa0;Sonde&#xa0;».</translation>
    </message>
    <message>
        <source>Two sondes sending one name merge into one track. Program sonde &quot;%1&quot; with it all the same?</source>
        <translation>Deux sondes qui émettent le même nom se confondent en une seule trajectoire. Programmer malgré tout la sonde &quot;%1&quot; avec ce nom&#x202f;?</translation>
    </message>
</context>
<context>
    <name>TTraceDialog</name>
    <message>
        <source>Attempt %1 - Trace</source>
        <translation>Tentative %1 - Trace</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the whole trace (Ctrl+C)</source>
        <translation>Copier toute la trace (Ctrl+C)</translation>
    </message>
</context>
<context>
    <name>TVoltageWizardForm</name>
    <message>
        <source>Raw ADC Value</source>
        <translation>Valeur CAN brute</translation>
    </message>
    <message>
        <source>Sensor Voltage (mVolts)</source>
        <translation>Tension du capteur (mV)</translation>
    </message>
    <message>
        <source>Standard Temperature (Kelvin)</source>
        <translation>Température standard (Kelvin)</translation>
    </message>
    <message>
        <source>Standard Pressure (mbar)</source>
        <translation>Pression standard (mbar)</translation>
    </message>
    <message>
        <source>Standard Humidity (%RH)</source>
        <translation>Humidité standard (%RH)</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>The sensor whose standard equation calculates this channel</source>
        <translation>Le capteur dont l&apos;équation standard calcule cette voie</translation>
    </message>
</context>
<context>
    <name>TraceCommand</name>
    <message>
        <source>invalid attempt &apos;%1&apos; (expected an id from 1, as history --json gives it)</source>
        <translation>tentative invalide &apos;%1&apos; (attendu&#xa0;: un id à partir de 1, tel que le donne history --json)</translation>
    </message>
    <message>
        <source>Prints the trace of a recorded programming attempt (the newest when no ID is given): the port&apos;s open with its device and line, each character sent and each byte received with its time in milliseconds since the open, the end and its result, and where the echo differs from what was sent.</source>
        <translation>Affiche la trace d&apos;une tentative de programmation enregistrée (la plus récente si aucun ID n&apos;est donné)&#xa0;: l&apos;ouverture du port avec son périphérique et sa ligne, chaque caractère envoyé et chaque octet reçu avec son instant en millisecondes depuis l&apos;ouverture, la fin et son résultat, et l&apos;endroit où l&apos;écho diffère de l&apos;envoi.</translation>
    </message>
    <message>
        <source>the attempt&apos;s id, as history --json gives it</source>
        <translation>l&apos;id de la tentative, tel que le donne history --json</translation>
    </message>
    <message>
        <source>no attempt %1 in the programming history</source>
        <translation>aucune tentative %1 dans l&apos;historique de programmation</translation>
    </message>
    <message>
        <source>the programming history holds no attempt</source>
        <translation>l&apos;historique de programmation ne contient aucune tentative</translation>
    </message>
</context>
</TS>
