<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Birth</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A time on a day: %1 the time (&quot;02:30&quot;), %2 the date (&quot;March 26, 2023&quot;).</extracomment>
        <translation>%1 Uhr am %2</translation>
    </message>
    <message>
        <source>Please enter the time of birth as hours and minutes, such as 14:30, or leave it empty if it is not known.</source>
        <translation>Bitte geben Sie die Geburtszeit in Stunden und Minuten an, etwa 14:30, oder lassen Sie das Feld leer, wenn sie nicht bekannt ist.</translation>
    </message>
    <message>
        <source>%1 is not a time zone this computer knows. Please choose the place of birth from the list.</source>
        <translation>%1 ist keine Zeitzone, die dieser Computer kennt. Bitte wählen Sie den Geburtsort aus der Liste.</translation>
    </message>
    <message>
        <source>%1 did not exist in %2: the clocks were put forward there from %3 to %4. Please check the time and place of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.</extracomment>
        <translation>%1 gab es in %2 nicht: Die Uhren wurden dort von %3 auf %4 vorgestellt. Bitte prüfen Sie Geburtszeit und Geburtsort.</translation>
    </message>
    <message>
        <source>%1 came twice in %2, at UTC%3 and then at UTC%4, when the clocks were put back. Please give the time with its offset: %5 for the first, %6 for the second.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and %6 the time written with each.</extracomment>
        <translation>%1 gab es in %2 zweimal, erst bei UTC%3, dann bei UTC%4, als die Uhren zurückgestellt wurden. Bitte geben Sie die Zeit mit ihrer Abweichung von UTC an: %5 für die erste, %6 für die zweite.</translation>
    </message>
    <message>
        <source>At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please check the time of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.</extracomment>
        <translation>Um %1 gingen die Uhren in %2 nach UTC%3, nicht nach UTC%4. Bitte prüfen Sie die Geburtszeit.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <source>1</source>
        <comment>the first day of a month</comment>
        <extracomment>The first day of a month as a date writes it: &quot;1er mai 1980&quot; in French.</extracomment>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>BirthZone</name>
    <message>
        <source>the time zone TZ names, %1, is not known here: times are in UTC</source>
        <translation>die in TZ genannte Zeitzone %1 ist hier unbekannt: Zeiten werden in UTC angegeben</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Die Version des Programms anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the reading for a birth date as plain text and end.</source>
        <translation>Die Deutung zu einem Geburtsdatum als reinen Text ausgeben und beenden.</translation>
    </message>
    <message>
        <source>The name the printed reading is for.</source>
        <translation>Der Name, für den die Deutung ausgegeben wird.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the text of a saved reading as plain text and end.</source>
        <translation>Den Text einer gespeicherten Deutung als reinen Text ausgeben und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A sun-sign reading with its tissue-salt remedy.</source>
        <translation>Eine Sternzeichen-Deutung mit dem passenden Schüßler-Salz.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Eine gespeicherte Deutung (.zod), die geöffnet werden soll.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>the reading could not be written to standard output</source>
        <translation>die Deutung konnte nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is not a Zelvane reading: %2</source>
        <translation>%1 ist keine Zelvane-Deutung: %2</translation>
    </message>
    <message>
        <source>the saved text of %1 could not be read (%2); the reading of its birth details follows</source>
        <translation>der gespeicherte Text von %1 konnte nicht gelesen werden (%2); es folgt die Deutung zu den Geburtsdaten der Datei</translation>
    </message>
    <message>
        <source>the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3</source>
        <translation>das Geburtsdatum muss die Form JJJJ-MM-TT haben und zwischen %1-01-01 und %2-12-31 liegen: %3</translation>
    </message>
    <message>
        <source>--text prints one saved reading; it takes no other reading, name or file.</source>
        <translation>--text gibt eine gespeicherte Deutung aus; eine weitere Deutung, ein Name oder eine Datei ist dabei nicht möglich.</translation>
    </message>
    <message>
        <source>--reading prints a reading; it opens no file.</source>
        <translation>--reading gibt eine Deutung aus und öffnet keine Datei.</translation>
    </message>
    <message>
        <source>--name goes with --reading.</source>
        <translation>--name ist nur zusammen mit --reading möglich.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Es kann nur eine Deutungsdatei auf einmal geöffnet werden.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>sie ist geschlossen</translation>
    </message>
    <message>
        <source>the help could not be written to standard output</source>
        <translation>die Hilfe konnte nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>the version could not be written to standard output</source>
        <translation>die Versionsangabe konnte nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>AREA/CITY</source>
        <translation>REGION/STADT</translation>
    </message>
    <message>
        <source>Print the moments the Sun enters each sign in a year (%1 to %2) and end.</source>
        <translation>Die Zeitpunkte ausgeben, zu denen die Sonne in einem Jahr (%1 bis %2) in jedes Zeichen eintritt, und beenden.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>the year must be a number from %1 to %2: %3</source>
        <translation>das Jahr muss eine Zahl von %1 bis %2 sein: %3</translation>
    </message>
    <message>
        <source>the moments could not be written to standard output</source>
        <translation>die Zeitpunkte konnten nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>the time of birth must be HH:MM, from 00:00 to 23:59: %1</source>
        <translation>die Geburtszeit muss die Form HH:MM haben und zwischen 00:00 und 23:59 liegen: %1</translation>
    </message>
    <message>
        <source>unknown time zone: %1</source>
        <translation>unbekannte Zeitzone: %1</translation>
    </message>
    <message>
        <source>--ingresses prints the Sun&apos;s moments of one year; it takes no reading, name, time or file.</source>
        <translation>--ingresses gibt aus, wann die Sonne in einem Jahr in die Zeichen eintritt; eine Deutung, ein Name, eine Zeit oder eine Datei ist dabei nicht möglich.</translation>
    </message>
    <message>
        <source>--time goes with --reading.</source>
        <translation>--time ist nur zusammen mit --reading möglich.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Joins the parts of an error message: the program&apos;s name and the message (&quot;zelvane: the year must be...&quot;), or what failed and why (&quot;the reading could not be written to standard output: it is closed&quot;). French puts a no-break space before the colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With --reading: the time of birth; the reading&apos;s sign is the Sun&apos;s then (without it, the Sun&apos;s at noon), and the reading says where the Sun stood. A time the clocks showed twice takes its offset: 02:30+02:00.</source>
        <translation>Mit --reading: die Geburtszeit; das Sternzeichen ist das der Sonne zu dieser Zeit (ohne sie das der Sonne um 12 Uhr mittags), und die Deutung nennt den Stand der Sonne. Eine Zeit, die es zweimal gab, erhält ihre Abweichung von UTC: 02:30+02:00.</translation>
    </message>
    <message>
        <source>With --reading: the time zone of the birth, as the time-zone database names it; the computer&apos;s by default.</source>
        <translation>Mit --reading: die Zeitzone der Geburt, wie die Zeitzonen-Datenbank sie nennt; standardmäßig die des Computers.</translation>
    </message>
    <message>
        <source>the time and place of birth saved in %1 could not be used (%2); the reading is for the day at noon</source>
        <translation>Geburtszeit und Geburtsort in %1 konnten nicht verwendet werden (%2); die Deutung gilt für den Tag um 12 Uhr mittags</translation>
    </message>
    <message>
        <source>--zone goes with --reading.</source>
        <translation>--zone ist nur zusammen mit --reading möglich.</translation>
    </message>
</context>
<context>
    <name>PlaceBox</name>
    <message>
        <source>This computer&apos;s time zone</source>
        <translation>Zeitzone dieses Computers</translation>
    </message>
</context>
<context>
    <name>PrinterState</name>
    <message>
        <source>The printer &quot;%1&quot; could not be found, so the reading may not have been printed.</source>
        <translation>Der Drucker „%1“ wurde nicht gefunden, daher wurde die Deutung möglicherweise nicht gedruckt.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs.</source>
        <translation>Die Deutung konnte nicht auf „%1“ gedruckt werden: Der Drucker nimmt keine Druckaufträge an.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs (%2).</source>
        <translation>Die Deutung konnte nicht auf „%1“ gedruckt werden: Der Drucker nimmt keine Druckaufträge an (%2).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped (%2). The reading waits there until the printer is started again.</source>
        <translation>Der Drucker „%1“ ist angehalten (%2). Die Deutung wartet dort, bis der Drucker wieder gestartet wird.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The reading waits there until the printer is resumed.</source>
        <translation>Der Drucker „%1“ ist pausiert. Die Deutung wartet dort, bis der Drucker fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2). The reading waits there until the printer is resumed.</source>
        <translation>Der Drucker „%1“ ist pausiert (%2). Die Deutung wartet dort, bis der Drucker fortgesetzt wird.</translation>
    </message>
    <message>
        <source>The print service is not running, so no printer can be found. Do you want to save the reading as a PDF file instead?</source>
        <translation>Der Druckdienst läuft nicht, daher kann kein Drucker gefunden werden. Möchten Sie die Deutung stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The print service is not answering, so the reading cannot be printed now. Do you want to save it as a PDF file instead?</source>
        <translation>Der Druckdienst antwortet nicht, daher kann die Deutung jetzt nicht gedruckt werden. Möchten Sie sie stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>The reading was handed to the printer &quot;%1&quot;, but the print service did not answer when asked whether it prints.</source>
        <translation>Die Deutung wurde an den Drucker „%1“ übergeben, aber der Druckdienst hat auf die Frage, ob sie gedruckt wird, nicht geantwortet.</translation>
    </message>
    <message>
        <source>The print service stopped after the reading was handed to the printer &quot;%1&quot;, so it may not have been printed.</source>
        <translation>Der Druckdienst wurde beendet, nachdem die Deutung an den Drucker „%1“ übergeben worden war; daher wurde sie möglicherweise nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Co-Branding für Ihre Website: mehr Kundenbindung und mehr Besucher. Setzen Sie hier Namen &amp;&amp; Link Ihrer Website ein. Näheres unter „Hilfe“.</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Hier klicken und mehr über Co-Branding erfahren.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Ihr eigenes Internetgeschäft von zu Hause: Verdienen Sie online Geld – mit dieser Software unter dem Namen Ihrer Website. Hier klicken für weitere Details.</translation>
    </message>
    <message>
        <source>Visit %1, the most popular online astrology discussion board and the best astrology resource</source>
        <translation>Besuchen Sie %1, das beliebteste Astrologie-Forum im Netz und die beste Quelle zur Astrologie</translation>
    </message>
    <message>
        <source>Programs like this can only be made and maintained with our users&apos; support. The best support is to visit our discussion board %1 regularly and to take part in its discussions and other activities.</source>
        <translation>Programme wie dieses gibt es nur dank Ihrer Unterstützung. Am besten helfen Sie uns, indem Sie unser Forum %1 regelmäßig besuchen und bei seinen Diskussionen und Aktionen mitmachen.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and other activities. We cannot support and maintain our programs unless our users visit our board %1.</source>
        <translation>Besuchen Sie %1 regelmäßig und machen Sie bei den Diskussionen und Aktionen mit. Ohne Ihre Besuche auf %1 können wir unsere Programme nicht betreuen und pflegen.</translation>
    </message>
    <message>
        <source>%1 is a free online forum for all things esoteric. Visiting %1 often helps us develop and maintain this program.</source>
        <translation>%1 ist ein kostenloses Online-Forum für alles Esoterische. Jeder Besuch auf %1 hilft uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>Our board %1 needs your help! Just visit %1 regularly and join its discussions and activities. It helps us maintain our programs and develop many more.</source>
        <translation>Unser Forum %1 braucht Ihre Hilfe! Besuchen Sie %1 einfach regelmäßig und machen Sie bei Diskussionen und Aktionen mit. So können wir unsere Programme pflegen und viele neue entwickeln.</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>&quot;%1&quot; is read-only and cannot be replaced. Choose another name.</source>
        <translation>„%1“ ist schreibgeschützt und kann nicht ersetzt werden. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Zelvane reading for %1, born %2</source>
        <translation>Zelvane-Deutung für %1, geboren am %2</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Eigenschaften des Sternzeichens</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Zugehöriges homöopathisches Mittel</translation>
    </message>
    <message>
        <source>: </source>
        <extracomment>Between a field&apos;s caption and its value in the reading (&quot;Sun Sign: Aries&quot;), as the language&apos;s typography has it: &quot;: &quot; in English, a no-break space before the colon in French.</extracomment>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>ReadingFields</name>
    <message>
        <source>Sun Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passende Zeichen</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Berühmte Persönlichkeiten</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Positive Eigenschaften</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Negative Eigenschaften</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Gesundheitliche Probleme</translation>
    </message>
    <message>
        <source>Homeopathy Medicine Name</source>
        <translation>Name des homöopathischen Mittels</translation>
    </message>
    <message>
        <source>Latin Name</source>
        <translation>Lateinischer Name</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>Deutscher Name</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Gebräuchlicher Name</translation>
    </message>
    <message>
        <source>Side Effects</source>
        <translation>Nebenwirkungen</translation>
    </message>
    <message>
        <source>Traditionally used for:</source>
        <translation>Traditionell angewendet bei:</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>it holds no birth details at its end</source>
        <translation>an ihrem Ende stehen keine Geburtsdaten</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>its birth month is not one of the twelve month names</source>
        <translation>ihr Geburtsmonat ist keiner der zwölf Monatsnamen</translation>
    </message>
    <message>
        <source>its birth day is not a day from 1 to 31</source>
        <translation>ihr Geburtstag ist kein Tag von 1 bis 31</translation>
    </message>
    <message>
        <source>its birth year is not a year from %1 to %2</source>
        <translation>ihr Geburtsjahr liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>it holds no name</source>
        <translation>sie enthält keinen Namen</translation>
    </message>
    <message>
        <source>its birth date, %1 %2, %3, does not exist</source>
        <translation>ihr Geburtsdatum, der %2. %1 %3, existiert nicht</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>er ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Verknüpfungen führen im Kreis</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>it became shorter while it was being read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>its time of birth, %1, is not a time</source>
        <translation>ihre Geburtszeit %1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>its place of birth, %1, is not a time zone this computer knows</source>
        <translation>ihr Geburtsort %1 ist keine Zeitzone, die dieser Computer kennt</translation>
    </message>
</context>
<context>
    <name>RemedyTable</name>
    <message>
        <source>Iron Phosphate</source>
        <translation>Eisenphosphat</translation>
    </message>
    <message>
        <source>Ferrum Phos</source>
        <translation>Ferrum Phos</translation>
    </message>
    <message>
        <source>Fever<byte value="xd"/>
Anaemia<byte value="xd"/>
Inflammations<byte value="xd"/>
Fatigue<byte value="xd"/>
Chest Pain<byte value="xd"/>
Laryngitis<byte value="xd"/>
Nose Bleeding</source>
        <translation>Fieber<byte value="xd"/>
Blutarmut<byte value="xd"/>
Entzündungen<byte value="xd"/>
Erschöpfung<byte value="xd"/>
Brustschmerzen<byte value="xd"/>
Kehlkopfentzündung<byte value="xd"/>
Nasenbluten</translation>
    </message>
    <message>
        <source>Calcium Phosphate</source>
        <translation>Calciumphosphat</translation>
    </message>
    <message>
        <source>Lime Water, Phosphoric Acid</source>
        <translation>Kalkwasser, Phosphorsäure</translation>
    </message>
    <message>
        <source>Sulphate of Sodium-Glauber&apos;s Salt</source>
        <translation>Natriumsulfat (Glaubersalz)</translation>
    </message>
    <message>
        <source>Natrum Sulph</source>
        <translation>Natrum Sulph</translation>
    </message>
    <message>
        <source>Liver problems<byte value="xd"/>
Spinal meningitis<byte value="xd"/>
Head injuries<byte value="xd"/>
Mental problems<byte value="xd"/>
Warts<byte value="xd"/>
Chronic Gout</source>
        <translation>Leberbeschwerden<byte value="xd"/>
Hirnhautentzündung<byte value="xd"/>
Kopfverletzungen<byte value="xd"/>
Psychische Probleme<byte value="xd"/>
Warzen<byte value="xd"/>
Chronische Gicht</translation>
    </message>
    <message>
        <source>Chloride of Potassium</source>
        <translation>Kaliumchlorid</translation>
    </message>
    <message>
        <source>Kali Mur</source>
        <translation>Kali Mur</translation>
    </message>
    <message>
        <source>Catarrhal infection of ear<byte value="xd"/>
Glandular swellings<byte value="xd"/>
White Phlegm<byte value="xd"/>
Bursitis<byte value="xd"/>
Swollen cheek<byte value="xd"/>
Tonsillitis<byte value="xd"/>
Haemorrhoids</source>
        <translation>Ohrenentzündung mit Schleimbildung<byte value="xd"/>
Drüsenschwellungen<byte value="xd"/>
Weißer Schleim<byte value="xd"/>
Schleimbeutelentzündung<byte value="xd"/>
Geschwollene Wange<byte value="xd"/>
Mandelentzündung<byte value="xd"/>
Hämorrhoiden</translation>
    </message>
    <message>
        <source>Natrum Mur</source>
        <translation>Natriumchlorid</translation>
    </message>
    <message>
        <source>Sodium Chloride</source>
        <translation>Kochsalz</translation>
    </message>
    <message>
        <source>Irritability<byte value="xd"/>
Touchiness<byte value="xd"/>
Chronic illness<byte value="xd"/>
Fever<byte value="xd"/>
Anemia<byte value="xd"/>
Early morning weakness<byte value="xd"/>
Hyperthyroidism<byte value="xd"/>
Goitre<byte value="xd"/>
Diabetes</source>
        <translation>Reizbarkeit<byte value="xd"/>
Empfindlichkeit<byte value="xd"/>
Chronische Krankheiten<byte value="xd"/>
Fieber<byte value="xd"/>
Blutarmut<byte value="xd"/>
Schwäche am frühen Morgen<byte value="xd"/>
Schilddrüsenüberfunktion<byte value="xd"/>
Kropf<byte value="xd"/>
Diabetes</translation>
    </message>
    <message>
        <source>Sodium Phosphate</source>
        <translation>Natriumphosphat</translation>
    </message>
    <message>
        <source>Natrum Phos</source>
        <translation>Natrum Phos</translation>
    </message>
    <message>
        <source>Excess of lactic acid<byte value="xd"/>
Acidity<byte value="xd"/>
Sour vomiting<byte value="xd"/>
Inflammation in throat<byte value="xd"/>
Flatulence<byte value="xd"/>
Colic<byte value="xd"/>
Jaundice<byte value="xd"/>
Rheumatism</source>
        <translation>Zu viel Milchsäure<byte value="xd"/>
Übersäuerung<byte value="xd"/>
Saures Erbrechen<byte value="xd"/>
Halsentzündung<byte value="xd"/>
Blähungen<byte value="xd"/>
Koliken<byte value="xd"/>
Gelbsucht<byte value="xd"/>
Rheuma</translation>
    </message>
    <message>
        <source>Silicic Oxide</source>
        <translation>Siliciumdioxid</translation>
    </message>
    <message>
        <source>Flint</source>
        <translation>Feuerstein</translation>
    </message>
    <message>
        <source>Fluoride of Lime</source>
        <translation>Calciumfluorid</translation>
    </message>
    <message>
        <source>Hard glands<byte value="xd"/>
Varicose veins<byte value="xd"/>
Goitre<byte value="xd"/>
Syphilis<byte value="xd"/>
Cataract<byte value="xd"/>
Necrosis<byte value="xd"/>
Tuberculosis<byte value="xd"/>
Chronic lumbago</source>
        <translation>Verhärtete Drüsen<byte value="xd"/>
Krampfadern<byte value="xd"/>
Kropf<byte value="xd"/>
Syphilis<byte value="xd"/>
Grauer Star<byte value="xd"/>
Absterben von Gewebe<byte value="xd"/>
Tuberkulose<byte value="xd"/>
Chronische Kreuzschmerzen</translation>
    </message>
    <message>
        <source>Sulphate of Lime / Plaster of Paris</source>
        <translation>Calciumsulfat (Gips)</translation>
    </message>
    <message>
        <source>Calcarea Sulph</source>
        <translation>Calcarea Sulph</translation>
    </message>
    <message>
        <source>Eczema<byte value="xd"/>
Glandular swellings<byte value="xd"/>
Fibroids<byte value="xd"/>
Cystic tumors<byte value="xd"/>
Thick lumpy mucous discharges<byte value="xd"/>
Burning soles of feet</source>
        <translation>Ekzeme<byte value="xd"/>
Drüsenschwellungen<byte value="xd"/>
Myome<byte value="xd"/>
Zysten<byte value="xd"/>
Dicke, klumpige Schleimabsonderungen<byte value="xd"/>
Brennende Fußsohlen</translation>
    </message>
    <message>
        <source>Phosphate of Magnesia</source>
        <translation>Magnesiumphosphat</translation>
    </message>
    <message>
        <source>Magnesia Phos</source>
        <translation>Magnesia Phos</translation>
    </message>
    <message>
        <source>Spasms<byte value="xd"/>
Neuralgic pains<byte value="xd"/>
Goitre<byte value="xd"/>
Vertigo<byte value="xd"/>
Sleeplessness from indigestion<byte value="xd"/>
Toothache<byte value="xd"/>
Chilliness</source>
        <translation>Krämpfe<byte value="xd"/>
Nervenschmerzen<byte value="xd"/>
Kropf<byte value="xd"/>
Schwindel<byte value="xd"/>
Schlaflosigkeit durch Verdauungsstörungen<byte value="xd"/>
Zahnschmerzen<byte value="xd"/>
Frösteln</translation>
    </message>
    <message>
        <source>Phosphate of Potassium</source>
        <translation>Kaliumphosphat</translation>
    </message>
    <message>
        <source>Kali Phos</source>
        <translation>Kali Phos</translation>
    </message>
    <message>
        <source>Potassium Sulphate</source>
        <translation>Kaliumsulfat</translation>
    </message>
    <message>
        <source>Kali Sulph</source>
        <translation>Kali Sulph</translation>
    </message>
    <message>
        <source>Inflammation<byte value="xd"/>
Rheumatic headaches<byte value="xd"/>
Dandruff<byte value="xd"/>
Eczema</source>
        <translation>Entzündungen<byte value="xd"/>
Rheumatische Kopfschmerzen<byte value="xd"/>
Kopfschuppen<byte value="xd"/>
Ekzeme</translation>
    </message>
    <message>
        <source>Homeopathy holds that its remedies seldom have side effects, and regards a passing aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or last belong with a doctor.</source>
        <translation>Nach homöopathischer Lehre haben die Mittel kaum Nebenwirkungen; eine kurze Erstverschlimmerung gilt als Zeichen ihrer Wirkung. Was sich verschlimmert oder anhält, gehört in ärztliche Hände.</translation>
    </message>
    <message>
        <source>Carpal tunnel syndrome<byte value="xd"/>
Osteoarthritis<byte value="xd"/>
Osteoporosis<byte value="xd"/>
Backache<byte value="xd"/>
Sleeplessness<byte value="xd"/>
Allergies<byte value="xd"/>
Anemic children who are peevish and flabby<byte value="xd"/>
Headache</source>
        <translation>Karpaltunnelsyndrom<byte value="xd"/>
Arthrose<byte value="xd"/>
Osteoporose<byte value="xd"/>
Rückenschmerzen<byte value="xd"/>
Schlaflosigkeit<byte value="xd"/>
Allergien<byte value="xd"/>
Blutarme Kinder, die quengelig und schlaff sind<byte value="xd"/>
Kopfschmerzen</translation>
    </message>
    <message>
        <source>Weakness<byte value="xd"/>
Sweating<byte value="xd"/>
Sensitivity to cold<byte value="xd"/>
Nervousness<byte value="xd"/>
Restless<byte value="xd"/>
Fidgety<byte value="xd"/>
Abscess<byte value="xd"/>
Convulsions<byte value="xd"/>
Chronic headaches<byte value="xd"/>
Fistula</source>
        <translation>Schwäche<byte value="xd"/>
Schwitzen<byte value="xd"/>
Kälteempfindlichkeit<byte value="xd"/>
Nervosität<byte value="xd"/>
Unruhe<byte value="xd"/>
Zappeligkeit<byte value="xd"/>
Abszess<byte value="xd"/>
Krampfanfälle<byte value="xd"/>
Chronische Kopfschmerzen<byte value="xd"/>
Fistel</translation>
    </message>
    <message>
        <source>Calcarea Fluor</source>
        <translation>Calcarea Fluor</translation>
    </message>
    <message>
        <source>Nervous problems<byte value="xd"/>
Prostration<byte value="xd"/>
Weakness<byte value="xd"/>
Fatigue<byte value="xd"/>
Depression<byte value="xd"/>
Gangrene<byte value="xd"/>
Malignant tumor<byte value="xd"/>
Anxiety<byte value="xd"/>
Weakness of sight<byte value="xd"/>
Bad breath<byte value="xd"/>
Diarrhea</source>
        <translation>Nervenleiden<byte value="xd"/>
Entkräftung<byte value="xd"/>
Schwäche<byte value="xd"/>
Erschöpfung<byte value="xd"/>
Depression<byte value="xd"/>
Wundbrand<byte value="xd"/>
Bösartige Tumoren<byte value="xd"/>
Angstzustände<byte value="xd"/>
Sehschwäche<byte value="xd"/>
Mundgeruch<byte value="xd"/>
Durchfall</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which already exists.
Do you want to replace &quot;%2&quot;?</source>
        <translation>%1 ist eine Verknüpfung auf „%2“, und diese Datei existiert bereits.
Möchten Sie „%2“ ersetzen?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>it is not RTF</source>
        <translation>er ist nicht im RTF-Format</translation>
    </message>
    <message>
        <source>it goes on after its last group is closed</source>
        <translation>er geht nach dem Schließen seiner letzten Gruppe weiter</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 groups</source>
        <translation>er ist tiefer als %1 Gruppen verschachtelt</translation>
    </message>
    <message>
        <source>it ends before all its groups are closed</source>
        <translation>er endet, bevor alle seine Gruppen geschlossen sind</translation>
    </message>
    <message>
        <source>it could fill more than %1 pages</source>
        <translation>er könnte mehr als %1 Seiten füllen</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Verknüpfungen führen im Kreis</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>das ist eine Verknüpfung auf „%1“, und dieses Ziel gibt es nicht</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>das ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, %2, not a regular file</source>
        <translation>das ist eine Verknüpfung auf „%1“, %2, keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, you step forward and act, and you love to be the first to try something new. You are direct and honest, and people always know where they stand with you. Challenges excite rather than frighten you, and your confidence and drive can lift a whole group into action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce back from setbacks faster than almost anyone. Your enthusiasm is infectious and your optimism carries you through hard times. You are independent, dynamic and adventurous, a natural leader who thrives on competition and fresh starts. Friends value your warmth and readiness to defend the underdog.</source>
        <translation>Sie haben Pioniergeist im Blut und stecken voller Energie, Mut und Begeisterung. Wo andere zögern, treten Sie vor und handeln, und wenn es etwas Neues auszuprobieren gilt, gehen Sie am liebsten voran. Sie sind direkt und ehrlich; bei Ihnen wissen alle immer, woran sie sind. Herausforderungen reizen Sie, statt Sie abzuschrecken, und mit Ihrer Zuversicht und Tatkraft reißen Sie eine ganze Gruppe mit. Sie sind großzügig und verzeihen schnell, tragen kaum jemandem etwas nach und kommen nach Rückschlägen schneller wieder auf die Beine als fast alle anderen. Ihre Begeisterung ist ansteckend, und Ihr Optimismus trägt Sie durch schwere Zeiten. Sie sind unabhängig, dynamisch und abenteuerlustig, eine geborene Führungspersönlichkeit, die im Wettbewerb und bei jedem Neuanfang aufblüht. Im Freundeskreis schätzt man Ihre Herzlichkeit und Ihre Bereitschaft, sich für die Schwächeren einzusetzen.</translation>
    </message>
    <message>
        <source>You may be impatient and impulsive, rushing into things without thinking them through. Your temper can flare up quickly, and although it usually cools just as fast, your sharp words may hurt people more than you realise. You can be headstrong and self-centred, wanting things done your way and right now. Routine bores you, so you may start many projects and finish few of them. At times you are reckless, taking needless risks, and you can be bossy or aggressive when others do not keep up with your pace. Learning to pause, listen and show patience will help you turn your energy into lasting success.</source>
        <translation>Mitunter sind Sie ungeduldig und impulsiv und stürzen sich in Dinge, ohne sie zu Ende zu denken. Ihr Temperament kann schnell aufbrausen, und auch wenn es sich meist ebenso schnell wieder legt, verletzen Ihre scharfen Worte andere oft mehr, als Ihnen bewusst ist. Sie können dickköpfig und selbstbezogen sein und wollen alles auf Ihre Art erledigt sehen, und zwar sofort. Routine langweilt Sie, deshalb nehmen Sie sich gern viele Projekte vor und bringen nur wenige zu Ende. Manchmal sind Sie leichtsinnig und gehen unnötige Risiken ein, und Sie können herrisch oder aggressiv werden, wenn andere mit Ihrem Tempo nicht mithalten. Wenn Sie lernen, innezuhalten, zuzuhören und Geduld zu zeigen, wird aus Ihrer Energie dauerhafter Erfolg.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Löwe, Schütze</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Marlon Brando, Aretha Franklin, Vincent van Gogh, Sarah Jessica Parker</source>
        <translation>Charlie Chaplin, Marlon Brando, Aretha Franklin, Vincent van Gogh, Sarah Jessica Parker</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>kardinal</translation>
    </message>
    <message>
        <source>Aries rules the head and face, and its natives may be prone to headaches, migraines, head congestion and sinus problems, often brought on by stress, haste, tension and overwork.</source>
        <translation>Der Widder regiert Kopf und Gesicht; wer unter diesem Zeichen geboren ist, neigt zu Kopfschmerzen, Migräne, Blutandrang im Kopf und Nebenhöhlenbeschwerden, oft ausgelöst durch Stress, Hast, Anspannung und Überarbeitung.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>You are dependable, patient and practical, a steady rock that others can lean on. Once you set your mind on a goal you work towards it with quiet determination, and you seldom give up halfway. You are loyal and devoted to the people you love, and your affection is warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep appreciation of good food, music, art and nature. You are sensible with money and you like to build a secure home and a solid future. Your calm and gentle manner puts others at ease, and you have a natural talent for making things grow, whether a garden, a business or a friendship. Your earthy common sense and your easy good humour make you a wonderful friend and a faithful partner for life.</source>
        <translation>Sie sind verlässlich, geduldig und praktisch veranlagt, ein Fels in der Brandung, an den sich andere anlehnen können. Haben Sie sich ein Ziel gesetzt, arbeiten Sie still und entschlossen darauf hin und geben nur selten auf halbem Weg auf. Den Menschen, die Sie lieben, sind Sie treu ergeben, und Ihre Zuneigung ist warm, aufrichtig und beständig. Sie haben einen ausgeprägten Sinn für Schönheit und Behaglichkeit und wissen gutes Essen, Musik, Kunst und Natur zutiefst zu schätzen. Mit Geld gehen Sie vernünftig um, und Sie schaffen sich gern ein sicheres Zuhause und eine solide Zukunft. Ihre ruhige, sanfte Art gibt anderen ein Gefühl von Geborgenheit, und Sie haben ein natürliches Talent, Dinge wachsen zu lassen, ob Garten, Geschäft oder Freundschaft. Mit Ihrem bodenständigen, gesunden Menschenverstand und Ihrem unkomplizierten Humor sind Sie ein Gewinn für jeden Freundeskreis, und in der Liebe halten Sie ein Leben lang die Treue.</translation>
    </message>
    <message>
        <source>You may be stubborn and inflexible, refusing to budge once you have made up your mind. Change unsettles you, and you can cling to old habits that no longer serve you. You can be possessive with people and with things, and jealousy may surface when you feel insecure. Your love of comfort may turn into laziness or self-indulgence, especially with food. When provoked too far, your anger can erupt with force.</source>
        <translation>Sie können stur und unnachgiebig sein und rühren sich keinen Millimeter mehr, wenn Sie sich einmal entschieden haben. Veränderungen verunsichern Sie, und manchmal klammern Sie sich an alte Gewohnheiten, die Ihnen längst nicht mehr guttun. Menschen und Dingen gegenüber können Sie besitzergreifend sein, und wenn Sie sich unsicher fühlen, meldet sich die Eifersucht. Ihre Liebe zur Behaglichkeit kann in Trägheit oder Maßlosigkeit umschlagen, vor allem beim Essen. Reizt man Sie zu sehr, bricht Ihr Zorn mit voller Wucht hervor.</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Steinbock, Jungfrau</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dali, Fred Astaire</source>
        <translation>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dalí, Fred Astaire</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <source>Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a balanced diet and regular exercise are important. Taurus people often have a strong constitution and recover steadily, but they may ignore early warning signs, and should take good care of the throat in cold and damp weather.</source>
        <translation>Der Stier regiert Hals, Nacken und Schilddrüse; Menschen dieses Zeichens sind daher anfällig für Erkältungen, Husten, Halsschmerzen, Mandelentzündungen und einen steifen, schmerzenden Nacken, vor allem bei Müdigkeit oder Erschöpfung. Eine träge Schilddrüse und die große Liebe zu üppigem Essen können zu Gewichtsproblemen führen, deshalb sind eine ausgewogene Ernährung und regelmäßige Bewegung wichtig. Wer im Zeichen des Stiers geboren ist, hat oft eine robuste Konstitution und erholt sich stetig, übersieht aber mitunter erste Warnzeichen und sollte bei kaltem, feuchtem Wetter den Hals gut schützen.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and endlessly adaptable. Your mind is always busy, gathering ideas, facts and news, and you love to share what you learn with others. You are a brilliant communicator, lively and amusing, and you can talk easily with people from every walk of life. Variety is the spice of your life, and you handle change and new situations with ease and good humour. You are versatile and clever, able to juggle several tasks and interests at once. Your youthful spirit keeps you young at heart whatever your age, and your charm and sense of fun make you popular company. You are open-minded and inventive, always ready to see both sides of a question, and your talent for words can make you a gifted writer, teacher or speaker.</source>
        <translation>Sie sind schlagfertig, neugierig und unendlich anpassungsfähig. Ihr Geist ist ständig in Bewegung, sammelt Ideen, Fakten und Neuigkeiten, und Sie teilen das Gelernte am liebsten mit anderen. Sie können glänzend kommunizieren, sind lebhaft und unterhaltsam und kommen mit Menschen aus allen Lebensbereichen mühelos ins Gespräch. Abwechslung ist die Würze Ihres Lebens, und Veränderungen und neue Situationen meistern Sie mit Leichtigkeit und Humor. Sie sind vielseitig und klug und jonglieren mühelos mit mehreren Aufgaben und Interessen zugleich. Ihr jugendlicher Geist hält Sie in jedem Alter jung, und dank Ihres Charmes und Ihres Sinns für Spaß ist Ihre Gesellschaft überall gefragt. Sie sind aufgeschlossen und erfinderisch, stets bereit, beide Seiten einer Sache zu sehen, und mit Ihrem Talent für Worte können Sie beim Schreiben, Unterrichten oder Vortragen glänzen.</translation>
    </message>
    <message>
        <source>You may be restless and easily bored, jumping from one interest to the next without seeing things through. Your mind moves so fast that you can seem scattered, superficial or unreliable to others. You can be inconsistent and changeable, saying one thing today and another tomorrow, which can leave people unsure where they stand. At times you may be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to avoid deep feelings can make you appear cool or detached, even when you care deeply.</source>
        <translation>Sie können rastlos sein und sich schnell langweilen und springen dann von einem Interesse zum nächsten, ohne etwas zu Ende zu bringen. Ihr Verstand arbeitet so schnell, dass Sie auf andere zerstreut, oberflächlich oder unzuverlässig wirken können. Mitunter sind Sie unbeständig und wankelmütig, sagen heute dies und morgen das, sodass andere nicht wissen, woran sie mit Ihnen sind. Manchmal sind Sie nervös, ängstlich oder überreizt, und vielleicht reden Sie zu viel oder tratschen gern. Weil Sie tiefen Gefühlen gern ausweichen, erscheinen Sie leicht kühl oder distanziert, selbst wenn Ihnen etwas sehr am Herzen liegt.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Wassermann, Waage</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>beweglich</translation>
    </message>
    <message>
        <source>Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm daily routines help them greatly.</source>
        <translation>Die Zwillinge regieren Schultern, Arme, Hände und Lunge sowie das Nervensystem. Menschen dieses Zeichens sind anfällig für Atemwegsinfekte, Bronchitis, Husten und Erkältungen sowie für Schmerzen oder Verletzungen an Schultern und Armen. Ihr reger Geist kann die Nerven strapazieren und zu Ängstlichkeit, Unruhe und schlechtem Schlaf führen. Frische Luft, viel Ruhe und ein gelassener Tagesablauf tun ihnen sehr gut.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>You are caring, protective and deeply loyal, with a great gift for making people feel at home. Family and home life mean everything to you, and you will go to any length to look after the people you love. You are highly intuitive and sensitive to the moods and needs of others, often knowing what they feel before they speak. Your sympathy and kindness make you a natural nurturer, and friends turn to you for comfort in difficult times. You have a rich imagination and a long memory, and you treasure traditions, keepsakes and the past. You are shrewd and careful with money, and you are tenacious: once you take hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior lies great emotional strength and courage, especially when loved ones are threatened. Your warmth turns any house into a true home where everyone feels welcome and safe.</source>
        <translation>Sie sind fürsorglich, beschützend und zutiefst treu, und Sie verstehen es wunderbar, anderen das Gefühl zu geben, zu Hause zu sein. Familie und Heim bedeuten Ihnen alles, und für die Menschen, die Sie lieben, setzen Sie alle Hebel in Bewegung. Sie sind sehr intuitiv und spüren die Stimmungen und Bedürfnisse anderer; oft wissen Sie schon, was in jemandem vorgeht, bevor ein Wort gefallen ist. Ihr Mitgefühl und Ihre Güte machen Sie zu einem Menschen, der andere ganz selbstverständlich umsorgt, und wer Ihnen nahesteht, sucht in schweren Zeiten Trost bei Ihnen. Sie haben eine reiche Fantasie und ein ausgezeichnetes Gedächtnis, und Sie halten Traditionen, Andenken und die Vergangenheit in Ehren. Mit Geld gehen Sie klug und vorsichtig um, und Sie sind beharrlich: Was Sie einmal ergriffen haben, lassen Sie so schnell nicht wieder los. Hinter Ihrer manchmal schüchternen oder zurückhaltenden Fassade verbergen sich große seelische Stärke und viel Mut, vor allem wenn geliebte Menschen bedroht sind. Ihre Wärme macht aus jedem Haus ein echtes Zuhause, in dem sich alle willkommen und geborgen fühlen.</translation>
    </message>
    <message>
        <source>You may be moody and over-sensitive, taking offence easily and brooding over small slights. Your moods can change like the tides, and others may find it hard to know how you will react. When hurt, you tend to withdraw into your shell rather than speak openly, and become defensive or sulky. You may cling too tightly to people and to the past, and your protectiveness can turn into possessiveness or smothering. Worry is a constant companion, and you imagine problems that never come. You can also be manipulative when insecure, using guilt or self-pity to get your way.</source>
        <translation>Sie können launisch und überempfindlich sein, sind schnell gekränkt und grübeln lange über kleine Zurücksetzungen. Ihre Stimmungen wechseln wie Ebbe und Flut, und andere können oft schwer einschätzen, wie Sie reagieren werden. Wenn Sie verletzt sind, ziehen Sie sich eher in Ihren Panzer zurück, statt offen zu reden, und gehen in Abwehrhaltung oder schmollen. Vielleicht klammern Sie sich zu sehr an Menschen und an die Vergangenheit, und Ihre Fürsorge kann in Besitzdenken oder Bevormundung umschlagen. Sorgen sind Ihr ständiger Begleiter, und Sie malen sich Probleme aus, die nie eintreten. Wenn Sie sich unsicher fühlen, können Sie auch manipulativ sein und mit Schuldgefühlen oder Selbstmitleid Ihren Willen durchsetzen.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Fische, Skorpion</translation>
    </message>
    <message>
        <source>Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell</source>
        <translation>Tom Cruise, Harrison Ford, Nikola Tesla, Prinzessin Diana, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Cancer rules the breasts and stomach, and its natives may be prone to digestive problems such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the stomach, so calm meals and a simple diet keep them well.</source>
        <translation>Der Krebs regiert Brust und Magen; Menschen dieses Zeichens neigen zu Verdauungsproblemen wie Magenverstimmung, Magenschleimhautentzündung und Magengeschwüren. Sorgen und Aufregung schlagen ihnen direkt auf den Magen, deshalb halten ruhige Mahlzeiten und eine einfache Kost sie gesund.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>You are warm-hearted, generous and full of life, with a natural radiance that draws people to you. Like the Sun that rules your sign, you love to shine, and you bring light and warmth wherever you go. You are confident, proud and dignified, a born leader who takes charge easily and inspires loyalty in others. You have a big heart and a generous spirit, and you love to give, to entertain and to make others happy. Your creativity and flair for drama make you a gifted performer or artist. You are honest and loyal, and once you give your friendship or your love it is given wholeheartedly. You have great courage and strength of will, and you face trouble with optimism and style. Your enthusiasm is infectious, and you have a wonderful ability to lift people&apos;s spirits and make them believe in themselves. You enjoy the good things of life and you are playful and affectionate. You set high standards, you keep your promises, and you defend those who depend on you with the courage of a lion.</source>
        <translation>Sie sind warmherzig, großzügig und voller Lebensfreude, mit einer natürlichen Ausstrahlung, die andere anzieht. Wie die Sonne, die Ihr Zeichen regiert, strahlen Sie gern, und wohin Sie auch gehen, bringen Sie Licht und Wärme mit. Sie sind selbstbewusst, stolz und würdevoll und zum Führen geboren: Mühelos nehmen Sie die Zügel in die Hand, und andere folgen Ihnen treu. Sie haben ein großes Herz und eine großzügige Seele, und nichts tun Sie lieber, als zu schenken, zu unterhalten und andere glücklich zu machen. Mit Ihrer Kreativität und Ihrem Sinn für Dramatik haben Sie eine Begabung für die Bühne und die Kunst. Sie sind ehrlich und treu, und wem Sie einmal Ihre Freundschaft oder Liebe schenken, dem schenken Sie sie aus ganzem Herzen. Sie besitzen großen Mut und starke Willenskraft und begegnen Schwierigkeiten mit Optimismus und Stil. Ihre Begeisterung ist ansteckend, und Sie haben die wunderbare Fähigkeit, anderen Mut zu machen und sie an sich selbst glauben zu lassen. Sie genießen die schönen Dinge des Lebens und sind verspielt und liebevoll. Sie stellen hohe Ansprüche, halten Ihre Versprechen und verteidigen alle, die auf Sie angewiesen sind, mit dem Mut eines Löwen.</translation>
    </message>
    <message>
        <source>You may be proud and vain, needing admiration and attention to feel truly happy. When you are not at the centre of things, you can become sulky or feel slighted. You can be bossy and domineering, assuming your way is the only right way, and you may find it hard to admit mistakes. Your generosity can tip into extravagance, and you may overspend to keep up appearances. At times you can be arrogant, stubborn or patronising, and your pride is easily wounded by criticism. Flattery may sway you more than it should. Learning to share the spotlight and to listen will make your natural leadership even stronger and win you the respect you deserve.</source>
        <translation>Sie können stolz und eitel sein und brauchen Bewunderung und Aufmerksamkeit, um wirklich glücklich zu sein. Stehen Sie nicht im Mittelpunkt, schmollen Sie leicht oder fühlen sich übergangen. Sie können herrisch und bestimmend auftreten, halten Ihren Weg für den einzig richtigen und tun sich schwer damit, Fehler zuzugeben. Ihre Großzügigkeit kann in Verschwendung umschlagen, und vielleicht geben Sie zu viel Geld aus, um den Schein zu wahren. Manchmal wirken Sie arrogant, stur oder herablassend, und Kritik kränkt Ihren Stolz schnell. Schmeicheleien beeinflussen Sie mehr, als gut für Sie ist. Wenn Sie lernen, das Rampenlicht zu teilen und zuzuhören, wird Ihre natürliche Führungsstärke noch größer, und Sie gewinnen den Respekt, den Sie verdienen.</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Widder, Schütze</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Leo rules the heart, the back and the spine, so its natives may be prone to back pain, spinal trouble and heart and circulation problems. Their great energy and pride can lead to over-strain, as they push on when they should rest. In later years there may be a risk of heart attacks, so moderation, exercise, good posture and relaxation are wise habits.</source>
        <translation>Der Löwe regiert Herz, Rücken und Wirbelsäule; Menschen dieses Zeichens sind daher anfällig für Rückenschmerzen, Wirbelsäulenbeschwerden sowie Herz- und Kreislaufprobleme. Ihre große Energie und ihr Stolz können zu Überlastung führen, weil sie weitermachen, wenn sie eigentlich ruhen sollten. In späteren Jahren kann ein Risiko für Herzinfarkte bestehen; Maßhalten, Bewegung, eine gute Haltung und Entspannung sind daher kluge Gewohnheiten.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>You are practical, modest and hard-working, with a sharp and analytical mind. You notice the details that others miss, and you take pride in doing every job well. You are reliable and conscientious, always ready to be of service and to help others in practical ways. Your thinking is clear and logical, and you are skilled at solving problems and bringing order to chaos. You are tidy and well organised, with high standards. Loyal and sincere, you show your love through quiet acts of care rather than grand gestures.</source>
        <translation>Sie sind praktisch, bescheiden und fleißig und haben einen scharfen, analytischen Verstand. Sie bemerken die Einzelheiten, die anderen entgehen, und sind stolz darauf, jede Aufgabe gut zu erledigen. Sie sind zuverlässig und gewissenhaft, stets bereit, sich nützlich zu machen und anderen ganz praktisch zu helfen. Ihr Denken ist klar und logisch, und Sie können hervorragend Probleme lösen und Ordnung ins Chaos bringen. Sie sind ordentlich und gut organisiert und haben hohe Ansprüche. Treu und aufrichtig zeigen Sie Ihre Liebe eher durch stille Zeichen der Fürsorge als durch große Gesten.</translation>
    </message>
    <message>
        <source>You may be overly critical of yourself and others, and your high standards can turn into fussiness or perfectionism. You tend to worry too much, especially about your health. You can be shy, reserved and slow to show your feelings, and at times you seem cold or nagging. Learning to relax and accept imperfection will bring you peace.</source>
        <translation>Sie können übermäßig kritisch mit sich selbst und anderen sein, und Ihre hohen Ansprüche können in Pedanterie oder Perfektionismus umschlagen. Sie neigen dazu, sich zu viele Sorgen zu machen, vor allem um Ihre Gesundheit. Sie können schüchtern und zurückhaltend sein und zeigen Ihre Gefühle nur zögerlich, und manchmal wirken Sie kühl oder nörglerisch. Wenn Sie lernen, loszulassen und Unvollkommenheit anzunehmen, finden Sie Ihren Frieden.</translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation>3, 5</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Steinbock, Stier</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</source>
        <translation>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Virgo rules the intestines and the nervous system, so its natives may be prone to indigestion, colitis, constipation and bowel complaints. Worry and nervous tension often upset their digestion. A plain, wholesome diet, regular meals and time to unwind are the best medicine for the anxious Virgo.</source>
        <translation>Die Jungfrau regiert den Darm und das Nervensystem; wer unter diesem Zeichen geboren ist, kann daher zu Verdauungsstörungen, Dickdarmentzündung, Verstopfung und Darmbeschwerden neigen. Sorgen und nervöse Anspannung schlagen oft auf die Verdauung. Eine schlichte, gesunde Kost, regelmäßige Mahlzeiten und Zeit zum Abschalten sind für diese sorgenvollen Naturen die beste Medizin.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>You are charming, diplomatic and fair-minded, with a natural gift for bringing people together. You have a strong sense of justice and you always try to see both sides of any question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm tense situations with tact, warmth and grace. You have excellent taste and a love of beauty, art, music and elegant surroundings. Partnership is central to your life, and you are a considerate, romantic and devoted partner. You are sociable, intelligent and thoughtful, and others value your balanced judgement and your gentle, cooperative spirit. Your kindness and courtesy make people feel respected, and you bring a sense of grace and style to all you do.</source>
        <translation>Sie sind charmant, diplomatisch und gerecht und haben eine natürliche Gabe, Menschen zusammenzubringen. Sie besitzen einen ausgeprägten Gerechtigkeitssinn und versuchen stets, jede Frage von beiden Seiten zu betrachten. Harmonie liegt Ihnen sehr am Herzen; Sie verstehen es, Frieden zu stiften, und können angespannte Situationen mit Takt, Wärme und Anmut entschärfen. Sie haben einen ausgezeichneten Geschmack und lieben Schönheit, Kunst, Musik und eine elegante Umgebung. Partnerschaft steht im Mittelpunkt Ihres Lebens, und in der Liebe sind Sie rücksichtsvoll, romantisch und hingebungsvoll. Sie sind gesellig, intelligent und nachdenklich, und andere schätzen Ihr ausgewogenes Urteil und Ihre sanfte, kooperative Art. Ihre Freundlichkeit und Höflichkeit geben anderen das Gefühl, geachtet zu werden, und allem, was Sie tun, verleihen Sie Anmut und Stil.</translation>
    </message>
    <message>
        <source>You may be indecisive, weighing up every option for so long that chances slip away. Your wish to please can make you avoid conflict at any cost, even when you should stand firm. You can be easily influenced by others and may depend too much on a partner for your happiness. At times you may be vain, superficial or lazy, and you can sulk when life is not pleasant.</source>
        <translation>Sie können unentschlossen sein und jede Möglichkeit so lange abwägen, bis die Gelegenheit verstrichen ist. Ihr Wunsch, es allen recht zu machen, kann dazu führen, dass Sie Konflikten um jeden Preis ausweichen, selbst wenn Sie standhaft bleiben sollten. Sie lassen sich leicht von anderen beeinflussen und machen Ihr Glück mitunter zu sehr von dem Menschen an Ihrer Seite abhängig. Manchmal sind Sie eitel, oberflächlich oder bequem, und Sie können schmollen, wenn das Leben nicht angenehm ist.</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Wassermann, Zwillinge</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</source>
        <translation>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Libra rules the kidneys, the lumbar region of the lower back and the buttocks, and it also has a strong link with the skin. Natives may be prone to kidney and bladder complaints, aches in the lumbar region and lower back, and skin problems such as rashes and spots. Any imbalance in their lives, whether rich food and sweets or stress and discord, tends to show up first in the kidneys or the skin. Plenty of water, moderation and a calm life keep them well.</source>
        <translation>Die Waage regiert die Nieren, die Lendengegend des unteren Rückens und das Gesäß und ist zudem eng mit der Haut verbunden. Menschen dieses Zeichens sind anfällig für Nieren- und Blasenbeschwerden, Schmerzen in der Lendengegend und im unteren Rücken sowie für Hautprobleme wie Ausschläge und Pickel. Jedes Ungleichgewicht im Leben, ob üppiges Essen und Süßigkeiten oder Stress und Streit, zeigt sich meist zuerst an den Nieren oder an der Haut. Viel Wasser, Mäßigung und ein ruhiges Leben halten sie gesund.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <source>You are intense, passionate and powerful, with deep feelings and an iron will. Once you commit yourself to a goal or a person, your determination and loyalty are unshakeable. You have sharp insight and a keen instinct for the truth, and you can see through pretence and get to the heart of any matter. You are brave and resourceful, able to face crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. You are fiercely protective of those you love, and you never forget a kindness. You have great self-control and the power to transform yourself and your surroundings. Your courage, depth and strength of purpose make you a formidable ally and a devoted friend.</source>
        <translation>Sie sind intensiv, leidenschaftlich und kraftvoll, mit tiefen Gefühlen und eisernem Willen. Haben Sie sich einmal einem Ziel oder einem Menschen verschrieben, sind Ihre Entschlossenheit und Treue unerschütterlich. Sie haben einen scharfen Blick und ein feines Gespür für die Wahrheit, durchschauen jede Verstellung und gehen jeder Sache auf den Grund. Sie sind mutig und findig, bleiben in Krisen gelassen und bauen nach Rückschlägen alles wieder auf. Ihre Ausstrahlung zieht andere magisch an. Die Menschen, die Sie lieben, beschützen Sie mit aller Kraft, und Sie vergessen nie, wenn Ihnen jemand Gutes getan hat. Sie verfügen über große Selbstbeherrschung und die Kraft, sich selbst und Ihre Umgebung zu verwandeln. Ihr Mut, Ihre Tiefe und Ihre Zielstrebigkeit machen Sie zu einer starken Stütze für alle, die Sie auf ihrer Seite haben, und in der Freundschaft ist auf Sie immer Verlass.</translation>
    </message>
    <message>
        <source>You may be jealous and possessive, finding it hard to trust others fully. Your strong feelings can turn into resentment, and you may hold a grudge for years or seek to get even when hurt. You can be secretive and suspicious, hiding your true thoughts while probing into the lives of others. At times you may be controlling, manipulative or stubborn, and your sharp tongue can sting badly. Your intensity may lead you to extremes, and learning to forgive and let go will bring you far greater peace of mind.</source>
        <translation>Sie können eifersüchtig und besitzergreifend sein und tun sich schwer, anderen ganz zu vertrauen. Ihre starken Gefühle können in Groll umschlagen, und wenn man Sie verletzt, tragen Sie es mitunter jahrelang nach oder sinnen auf Vergeltung. Sie können verschlossen und misstrauisch sein, verbergen Ihre wahren Gedanken und forschen zugleich gern im Leben anderer nach. Manchmal wollen Sie alles unter Kontrolle haben, sind manipulativ oder stur, und Ihre spitze Zunge kann empfindlich treffen. Ihre Intensität kann Sie zu Extremen treiben; wenn Sie lernen zu verzeihen und loszulassen, finden Sie weit mehr inneren Frieden.</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeauxrot und Schwarz</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Krebs, Fische</translation>
    </message>
    <message>
        <source>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</source>
        <translation>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to infections of the urinary tract and bladder, and to disorders of the sexual and reproductive organs. Suppressed emotions can also affect their health, so a healthy outlet for strong feelings helps.</source>
        <translation>Der Skorpion regiert die Geschlechtsorgane und die Harnwege. Wer unter diesem Zeichen geboren ist, neigt zu Harnwegs- und Blasenentzündungen sowie zu Erkrankungen der Geschlechts- und Fortpflanzungsorgane. Auch unterdrückte Gefühle können der Gesundheit schaden; es hilft, starken Empfindungen ein gesundes Ventil zu geben.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. Freedom is precious to you, and you long to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say what you think with refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. You are generous and broad-minded, tolerant of different views and always willing to give people the benefit of the doubt. You have a philosophical turn of mind and a deep interest in learning, travel, religion and the meaning of life. Your faith in the future helps you bounce back from disappointment, and you often seem to be blessed with good luck. You are sporty and love the open air. You are loyal to your ideals and you aim high, like the archer of your sign, always reaching for the next horizon and sharing your joy.</source>
        <translation>Sie sind optimistisch, abenteuerlustig und stets guter Dinge, mit einer großherzigen Liebe zum Leben. Freiheit ist Ihnen kostbar, und Sie sehnen sich danach, neue Orte, neue Ideen und neue Lebensweisen zu entdecken. Sie sind ehrlich und geradlinig und sagen mit erfrischender Offenheit, was Sie denken. Mit Ihrer Begeisterung und Ihrem Humor sind Sie eine wunderbare Gesellschaft. Sie sind großzügig und weltoffen, tolerant gegenüber anderen Ansichten und stets bereit, anderen einen Vertrauensvorschuss zu geben. Sie haben einen Hang zur Philosophie und ein tiefes Interesse an Wissen, Reisen, Religion und dem Sinn des Lebens. Ihr Vertrauen in die Zukunft hilft Ihnen, Enttäuschungen rasch zu überwinden, und oft scheint das Glück auf Ihrer Seite zu sein. Sie sind sportlich und lieben die freie Natur. Sie bleiben Ihren Idealen treu und zielen hoch wie der Bogenschütze Ihres Zeichens, brechen stets zu neuen Horizonten auf und teilen Ihre Freude mit anderen.</translation>
    </message>
    <message>
        <source>You may be restless and careless, promising more than you can deliver. Your honesty can be rather tactless, and you may hurt others with blunt remarks without meaning to. You can be impatient with routine and detail, and you may dislike being tied down by responsibilities or commitments. At times you may be reckless with money or take foolish gambles, trusting too much to luck.</source>
        <translation>Sie können rastlos und nachlässig sein und mehr versprechen, als Sie halten können. Ihre Ehrlichkeit fällt mitunter recht taktlos aus, und mit unverblümten Bemerkungen verletzen Sie andere, ohne es zu wollen. Routine und Kleinkram machen Sie ungeduldig, und Sie lassen sich ungern durch Pflichten oder Verbindlichkeiten binden. Manchmal gehen Sie leichtsinnig mit Geld um oder lassen sich auf törichte Wagnisse ein, weil Sie zu sehr auf Ihr Glück vertrauen.</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Widder, Löwe</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</source>
        <translation>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Sagittarius rules the hips, the thighs and the liver, so its natives may be prone to complaints in these areas. Their love of good food, wine and generous living can put a strain on the liver, and in later years they may have trouble with their weight. Sciatica, pain in the hips and thighs, and gout are also traditional Sagittarian complaints. Moderation at the table, regular outdoor exercise and enough rest and sleep help them stay fit, cheerful and lively into old age.</source>
        <translation>Der Schütze regiert Hüften, Oberschenkel und Leber; Menschen dieses Zeichens neigen daher zu Beschwerden in diesen Bereichen. Ihre Liebe zu gutem Essen, Wein und einem großzügigen Lebensstil kann die Leber belasten, und in späteren Jahren haben sie mitunter mit ihrem Gewicht zu kämpfen. Ischias, Schmerzen in Hüften und Oberschenkeln sowie Gicht gelten ebenfalls als typische Beschwerden dieses Zeichens. Mäßigung bei Tisch, regelmäßige Bewegung an der frischen Luft sowie genug Ruhe und Schlaf halten sie bis ins hohe Alter fit, fröhlich und lebendig.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working, with a strong sense of duty and responsibility. You set yourself clear goals and climb steadily towards them, patient enough to wait for lasting success. You are practical and realistic, with sound judgement and a talent for organisation and management. Others trust you because you are reliable, prudent and true to your word. You have great self-control and endurance, and you can cope with difficulties that would defeat others. Beneath your serious exterior lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family and friends. You respect tradition and experience, and you often grow happier, more relaxed and more successful as you grow older.</source>
        <translation>Sie sind ehrgeizig, diszipliniert und fleißig, mit einem ausgeprägten Pflicht- und Verantwortungsgefühl. Sie stecken sich klare Ziele und arbeiten sich Schritt für Schritt zu ihnen hinauf, geduldig genug, um auf dauerhaften Erfolg zu warten. Sie sind praktisch und realistisch, haben ein gesundes Urteilsvermögen und ein Talent für Organisation und Führung. Andere vertrauen Ihnen, weil Sie zuverlässig und umsichtig sind und zu Ihrem Wort stehen. Sie haben große Selbstbeherrschung und Ausdauer und bewältigen Schwierigkeiten, an denen andere scheitern würden. Hinter Ihrer ernsten Fassade verbergen sich ein trockener, geistreicher Humor und ein warmes, treues Herz, das ganz Ihrer Familie und Ihrem Freundeskreis gehört. Sie achten Tradition und Erfahrung, und mit den Jahren werden Sie oft glücklicher, gelassener und erfolgreicher.</translation>
    </message>
    <message>
        <source>You may be too serious and reserved, finding it hard to relax and enjoy life. Your ambition can make you cold or calculating, and you may put work and status before people. You can be pessimistic and prone to gloomy moods, expecting the worst and worrying about the future. At times you are stubborn, rigid and set in your ways, suspicious of new ideas. You may be stingy with money or with praise, and you can be a harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy the journey will bring you much more happiness.</source>
        <translation>Sie können zu ernst und zurückhaltend sein und tun sich schwer, sich zu entspannen und das Leben zu genießen. Ihr Ehrgeiz kann Sie kühl oder berechnend machen, und vielleicht stellen Sie Arbeit und Ansehen über die Menschen. Sie neigen zu Pessimismus und trüben Stimmungen, rechnen mit dem Schlimmsten und sorgen sich um die Zukunft. Manchmal sind Sie stur, starr und festgefahren und begegnen neuen Ideen mit Misstrauen. Mitunter geizen Sie mit Geld oder mit Lob, und mit sich selbst und anderen gehen Sie oft hart ins Gericht. Wenn Sie lernen zu lachen, Zuneigung zu zeigen und den Weg selbst zu genießen, werden Sie viel glücklicher.</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Stier, Jungfrau</translation>
    </message>
    <message>
        <source>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</source>
        <translation>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.</source>
        <translation>Der Steinbock regiert Knie, Gelenke, Knochen, Haut und Zähne. Wer unter diesem Zeichen geboren ist, neigt zu Rheuma, Arthritis und steifen oder schmerzenden Gelenken sowie zu Knieverletzungen, Zahnproblemen und trockener Haut. Wärme und sanfte Bewegung halten die Gelenke geschmeidig.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <source>You are original, independent and forward-looking, with a mind full of new and inventive ideas. You are a true individualist who follows your own path and is not afraid to be different. You are friendly and sociable, and you have a wide circle of friends from every background. You care deeply about humanity and the common good, and you are drawn to causes that can make the world a fairer and better place. You are tolerant and open-minded, and you judge people by what they are, not by their status. Your intelligence is sharp and logical, and you have a gift for science, technology and invention. You are loyal and honest as a friend, and you value truth and freedom above all. You are idealistic yet practical enough to turn your vision into reality.</source>
        <translation>Sie sind originell, unabhängig und zukunftsorientiert, mit einem Kopf voller neuer, einfallsreicher Ideen. Sie gehen ganz selbstverständlich Ihren eigenen Weg und haben keine Angst, anders zu sein. Sie sind freundlich und gesellig und haben einen großen Freundeskreis aus allen Schichten. Die Menschheit und das Gemeinwohl liegen Ihnen sehr am Herzen, und Sie setzen sich gern für Ziele ein, die die Welt gerechter und besser machen können. Sie sind tolerant und aufgeschlossen und beurteilen Menschen danach, wer sie sind, nicht nach ihrer Stellung. Ihre Intelligenz ist scharf und logisch, und Sie haben eine Begabung für Wissenschaft, Technik und Erfindungen. In der Freundschaft sind Sie treu und ehrlich, und Wahrheit und Freiheit gehen Ihnen über alles. Sie sind idealistisch und doch praktisch genug, um Ihre Visionen Wirklichkeit werden zu lassen.</translation>
    </message>
    <message>
        <source>You may be detached and aloof, keeping people at arm&apos;s length and finding it hard to express your deeper feelings. Your independence can turn into stubbornness, and once you hold an opinion you may refuse to consider any other view. You can be unpredictable and contrary, rebelling simply for the sake of it or doing the opposite of what is expected. At times you seem rather cold, tactless or eccentric, more interested in ideas and causes than in the people close to you. You may resent any limit on your freedom. Learning to open your heart and to share your feelings as freely as you share your ideas will bring you closer to the people who love you.</source>
        <translation>Sie können distanziert und unnahbar sein, halten andere auf Abstand und tun sich schwer, Ihre tieferen Gefühle zu zeigen. Ihre Unabhängigkeit kann in Sturheit umschlagen, und haben Sie sich einmal eine Meinung gebildet, lassen Sie oft keine andere Sicht mehr gelten. Sie können unberechenbar und widerborstig sein, rebellieren nur um des Rebellierens willen oder tun genau das Gegenteil von dem, was man erwartet. Manchmal wirken Sie recht kühl, taktlos oder exzentrisch, mehr an Ideen und Zielen interessiert als an den Menschen, die Ihnen nahestehen. Jede Einschränkung Ihrer Freiheit empfinden Sie schnell als Zumutung. Wenn Sie lernen, Ihr Herz zu öffnen und Ihre Gefühle so freimütig zu teilen wie Ihre Ideen, kommen Sie den Menschen, die Sie lieben, näher.</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in the calves and varicose veins. Later in life there may be a tendency towards hardening of the arteries, as well as anaemia and low blood pressure. Regular walks help.</source>
        <translation>Der Wassermann regiert den Kreislauf, die Schienbeine, die Waden und die Knöchel. Wer unter diesem Zeichen geboren ist, neigt zu Durchblutungsstörungen, kalten Händen und Füßen, geschwollenen oder verstauchten Knöcheln, Wadenkrämpfen und Krampfadern. Später im Leben kann eine Neigung zu Arterienverkalkung sowie zu Blutarmut und niedrigem Blutdruck hinzukommen. Regelmäßige Spaziergänge helfen.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <source>You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive soul. You feel the joys and sorrows of others as if they were your own, and you are always ready to help anyone who is in need. You are kind, tolerant and forgiving, and you rarely judge people harshly. Your rich imagination and artistic gifts can find expression in music, poetry, painting, dance or drama. You are spiritual and romantic, with a dreamy quality that others find enchanting. You are adaptable and easy-going, and you can flow gracefully with life&apos;s changes and surprises. Your selfless devotion and quiet understanding make you a loving partner and a true friend to all who know you.</source>
        <translation>Sie sind mitfühlend, fantasievoll und zutiefst intuitiv, mit einer sanften, empfindsamen Seele. Sie fühlen die Freuden und Sorgen anderer, als wären es Ihre eigenen, und sind immer bereit, allen zu helfen, die in Not sind. Sie sind gütig, tolerant und nachsichtig und urteilen selten hart über andere. Ihre reiche Fantasie und Ihre künstlerischen Gaben können in Musik, Dichtung, Malerei, Tanz oder Schauspiel Ausdruck finden. Sie sind spirituell und romantisch, mit einer verträumten Art, die andere bezaubernd finden. Sie sind anpassungsfähig und unkompliziert und lassen sich anmutig von den Wendungen und Überraschungen des Lebens tragen. Mit Ihrer selbstlosen Hingabe und Ihrem stillen Verständnis schenken Sie in der Liebe unendlich viel Wärme, und alle, die Sie kennen, finden in Ihnen echte Freundschaft.</translation>
    </message>
    <message>
        <source>You may be over-sensitive and very easily hurt, retreating into a world of dreams when life becomes too harsh. You can be indecisive and vague, drifting along without a clear direction. Your kindness may make you a soft touch, and others can take advantage of your good nature. At times you may be secretive, moody or self-pitying, and you may try to escape from problems instead of facing them directly and honestly.</source>
        <translation>Sie können überempfindlich und sehr leicht verletzlich sein und sich in eine Traumwelt zurückziehen, wenn das Leben zu hart wird. Mitunter sind Sie unentschlossen und unbestimmt und lassen sich ohne klares Ziel treiben. Weil Sie so gutmütig sind, haben andere oft leichtes Spiel mit Ihnen und nutzen Ihr gutes Herz aus. Manchmal sind Sie verschlossen, launisch oder voller Selbstmitleid und versuchen, vor Problemen zu fliehen, statt sich ihnen direkt und ehrlich zu stellen.</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</source>
        <translation>Albert Einstein, Elizabeth Taylor, Michail Gorbatschow, Michael Caine, Alexander Graham Bell</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Pisces rules the feet and the mucous membranes, so its natives may be prone to foot aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, warm dry feet and enough rest help keep Pisces well.</source>
        <translation>Die Fische regieren die Füße und die Schleimhäute; wer unter diesem Zeichen geboren ist, neigt daher zu schmerzenden Füßen, Hühneraugen, Ballenzehen und kalten Füßen. Menschen dieses Zeichens erkälten sich leicht und leiden oft an Nebenhöhlenbeschwerden und Katarrh. Auch Wassereinlagerungen und Schwellungen kommen häufig vor. Bequeme Schuhe, warme, trockene Füße und genügend Ruhe halten sie gesund.</translation>
    </message>
</context>
<context>
    <name>SunMoment</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The day of a sign&apos;s change, as QDateTime formats it: &quot;20 March&quot;.</extracomment>
        <translation>d. MMMM</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour of a sign&apos;s change, as QDateTime formats it: &quot;12:10&quot;.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration in hours and minutes: &quot;1 h 50 min&quot;.</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 (%2 UTC)</source>
        <extracomment>A moment in the birth&apos;s zone with the same in UTC: &quot;12:10 CET (11:10 UTC)&quot;.</extracomment>
        <translation>%1 (%2 UTC)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A birth&apos;s date and time: &quot;March 20, 1980 at 14:00&quot;.</extracomment>
        <translation>%1 um %2 Uhr</translation>
    </message>
    <message>
        <source>%1 at %2, %3 time</source>
        <extracomment>A birth&apos;s date, time and zone: &quot;March 20, 1980 at 14:00, Berlin time&quot;.</extracomment>
        <translation>%1 um %2 Uhr, Ortszeit %3</translation>
    </message>
    <message>
        <source>%1, %2 time</source>
        <extracomment>A birth&apos;s date and zone, the time not known: &quot;March 20, 1980, Berlin time&quot;.</extracomment>
        <translation>%1, Ortszeit %2</translation>
    </message>
    <message>
        <source>The Sun had entered %1 %2 before the birth, on %3 at %4.</source>
        <extracomment>%1 the reading&apos;s sign, %2 how long before the birth, %3 the day, %4 the time.</extracomment>
        <translation>Die Sonne war %2 vor der Geburt in das Zeichen %1 eingetreten, am %3 um %4.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, in %1; born before %3, your Sun was still in %4. A time of birth settles it.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the time of the change, %3 that time alone, %4 the sign before.</extracomment>
        <translation>An diesem Tag trat die Sonne um %2 in das Zeichen %1 ein. Die Deutung nimmt die Sonne um 12 Uhr mittags, im Zeichen %1; wenn Sie vor %3 geboren sind, stand Ihre Sonne noch im Zeichen %4. Die Geburtszeit entscheidet es.</translation>
    </message>
    <message>
        <source>The Sun had already entered %1 the day before, on %2 at %3.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the day before the birth, %3 the time.</extracomment>
        <translation>Die Sonne war schon am Vortag in das Zeichen %1 eingetreten, am %2 um %3.</translation>
    </message>
    <message>
        <source>The Sun was still in %1: it entered %2 %3 after the birth, on %4 at %5.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the next sign, %3 how long after the birth, %4 the day, %5 the time.</extracomment>
        <translation>Die Sonne stand noch im Zeichen %1: Sie trat %3 nach der Geburt in das Zeichen %2 ein, am %4 um %5.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, still in %3; born after %4, your Sun was in %1. A time of birth settles it.</source>
        <extracomment>%1 the next sign, %2 the time of the change, %3 the reading&apos;s sign, %4 that time alone.</extracomment>
        <translation>An diesem Tag trat die Sonne um %2 in das Zeichen %1 ein. Die Deutung nimmt die Sonne um 12 Uhr mittags, noch im Zeichen %3; wenn Sie nach %4 geboren sind, stand Ihre Sonne im Zeichen %1. Die Geburtszeit entscheidet es.</translation>
    </message>
    <message>
        <source>The Sun had not yet entered %1: it did so the day after, on %2 at %3.</source>
        <extracomment>%1 the next sign, %2 the day after the birth, %3 the time.</extracomment>
        <translation>Die Sonne war noch nicht in das Zeichen %1 eingetreten: Das geschah am Tag danach, am %2 um %3.</translation>
    </message>
    <message>
        <source>At %1 the Sun stood in %2, at longitude %3°%4&apos;.</source>
        <extracomment>%1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the Sun&apos;s ecliptic longitude in degrees and minutes of arc.</extracomment>
        <translation>Zum Zeitpunkt %1 stand die Sonne im Zeichen %2, bei einer ekliptikalen Länge von %3°%4&apos;.</translation>
    </message>
</context>
<context>
    <name>SunSign</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Born on the cusp of %1 and %2: signs change around this day.</source>
        <translation>Geboren am Übergang der Zeichen %1 und %2: Um diesen Tag herum wechselt das Zeichen.</translation>
    </message>
    <message>
        <source>This reading is not medical advice. Lasting or serious complaints belong with a doctor.</source>
        <translation>Diese Deutung ersetzt keinen ärztlichen Rat. Anhaltende oder ernste Beschwerden gehören in ärztliche Hände.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat an!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte geben Sie einen gültigen Tag oder Monat an!</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it changed while it was being saved</source>
        <translation>die Datei wurde während des Speicherns verändert</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Hier mehr erfahren</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Ihr eigenes Internetgeschäft von zu Hause: Verdienen Sie online Geld – mit dieser Software unter dem Namen Ihrer Website.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Besuchen Sie uns auf %1</translation>
    </message>
    <message>
        <source>QV Zelvane brings astrology and homeopathy together: it pairs the sun sign under which a person was born with the health tendencies astrology gives that sign, and with the tissue salt that tradition associates with them. Copyright Larkspire Softwares. All rights reserved.</source>
        <translation>QV Zelvane verbindet Astrologie und Homöopathie: Es zeigt zu jedem Sternzeichen, für welche Beschwerden es nach der Astrologie anfällig ist, und das Schüßler-Salz, das die Überlieferung damit verbindet. Copyright Larkspire Softwares. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Jetzt %1 besuchen</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Name der befreundeten Person</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>E-Mail-Adresse der befreundeten Person</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;weiterempfehlen</translation>
    </message>
    <message>
        <source>Refer a friend now</source>
        <translation>Jetzt weiterempfehlen</translation>
    </message>
    <message>
        <source>Download Larkspire Softwares</source>
        <translation>Programme von Larkspire</translation>
    </message>
    <message>
        <source>If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire Softwares. We make a wide range of software on astrology, psychic readings, tarot, numerology and the occult: horoscopes, compatibility reports, card readings, the meaning of names and numbers and much more. Every one of them is simple to use and gives you detailed, personal readings right on your own computer in seconds. Do try them and find out what they reveal for you. And if you like them as much as this one, please share them with your friends and family, so that they can enjoy them too. Thank you for your support!</source>
        <translation>Wenn Ihnen QV Zelvane gefallen hat, werden Ihnen auch die anderen Programme von Larkspire Softwares gefallen. Wir bieten viele Programme zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus: Horoskope, Partnerschaftsanalysen, Kartenlegen, die Bedeutung von Namen und Zahlen und vieles mehr. Alle sind einfach zu bedienen und liefern in Sekunden ausführliche, persönliche Deutungen auf Ihrem eigenen Computer. Probieren Sie sie aus! Und wenn sie Ihnen gefallen, empfehlen Sie sie im Freundes- und Familienkreis weiter. Danke für Ihre Unterstützung!</translation>
    </message>
    <message>
        <source>Click Here To Visit Larkspire Softwares</source>
        <translation>Larkspire Softwares besuchen</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;Get My Zelvane Reading</source>
        <translation>&amp;Meine Zelvane-Deutung anzeigen</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Gesundheitliche Probleme</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Homöopathisches Mittel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Reading...</source>
        <translation>Deutung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Über das Programm</translation>
    </message>
    <message>
        <source>%1 sign</source>
        <translation>Sternzeichen %1</translation>
    </message>
    <message>
        <source>Open a Zelvane Reading</source>
        <translation>Zelvane-Deutung öffnen</translation>
    </message>
    <message>
        <source>Zelvane reading (%1)</source>
        <translation>Zelvane-Deutung (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Alle Dateien (%1)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a Zelvane reading: %2.</source>
        <translation>Die Datei „%1“ konnte nicht als Zelvane-Deutung geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The saved text of &quot;%1&quot; could not be read: %2. The reading of its birth details is shown instead.</source>
        <translation>Der gespeicherte Text von „%1“ konnte nicht gelesen werden: %2. Stattdessen wird die Deutung zu den Geburtsdaten der Datei angezeigt.</translation>
    </message>
    <message>
        <source>No Recent Readings</source>
        <translation>Keine zuletzt geöffneten Deutungen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zelvane brings astrology and homeopathy together. Enter your date of birth below to learn which health tendencies astrology gives your sun sign, and the tissue salt that tradition associates with them.</source>
        <translation>Zelvane verbindet Astrologie und Homöopathie. Wählen Sie unten Ihr Geburtsdatum und erfahren Sie, welche gesundheitlichen Anfälligkeiten die Astrologie Ihrem Sternzeichen zuschreibt und welches Schüßler-Salz die Überlieferung damit verbindet.</translation>
    </message>
    <message>
        <source>The time and place of birth saved in &quot;%1&quot; could not be used: %2. The reading is for the day of birth at noon, in this computer&apos;s time zone.</source>
        <translation>Geburtszeit und Geburtsort aus „%1“ konnten nicht verwendet werden: %2. Die Deutung gilt für den Geburtstag um 12 Uhr mittags in der Zeitzone dieses Computers.</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>Geburtszeit</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Time of birth</source>
        <translation>Geburtszeit</translation>
    </message>
    <message>
        <source>Hours and minutes on a 24-hour clock, such as 14:30; empty when not known</source>
        <translation>Stunden und Minuten im 24-Stunden-Format, etwa 14:30; leer, wenn nicht bekannt</translation>
    </message>
    <message>
        <source>hh:mm, if known</source>
        <extracomment>Shown in the empty time field: the form of a time, and that it may stay empty.</extracomment>
        <translation>hh:mm, falls bekannt</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>The time zone of the birth: type a city such as Paris or Tokyo, or keep this computer&apos;s</source>
        <translation>Die Zeitzone der Geburt: Geben Sie eine Stadt wie Paris oder Tokio ein, oder behalten Sie die dieses Computers</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place this computer knows a time zone for. Please choose the place of birth from the list, or keep this computer&apos;s time zone.</source>
        <translation>Für „%1“ kennt dieser Computer keine Zeitzone. Bitte wählen Sie den Geburtsort aus der Liste, oder behalten Sie die Zeitzone dieses Computers.</translation>
    </message>
    <message>
        <source>The reading of %1: sun sign %2, remedy %3.</source>
        <translation>Die Deutung für %1: Sternzeichen %2, Mittel %3.</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Deutung</translation>
    </message>
    <message>
        <source>The reading could not be printed: the print job did not start.</source>
        <translation>Die Deutung konnte nicht gedruckt werden: Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the print job did not start.</source>
        <translation>Die Deutung konnte nicht auf „%1“ gedruckt werden: Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this reading?</source>
        <translation>Möchten Sie die Änderungen an dieser Deutung speichern?</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Ihre Sternzeichen-Deutung speichern...</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Rich Text Format</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>das PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die Deutung konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Zelvane reading</source>
        <translation>Zelvane-Deutung</translation>
    </message>
    <message>
        <source>Zelvane reading - %1</source>
        <translation>Zelvane-Deutung – %1</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be handed to the copy of QV Zelvane that is already running, so it was not opened.</source>
        <translation>Die Deutungsdatei „%1“ konnte nicht an das bereits laufende QV Zelvane übergeben werden und wurde daher nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There may be an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neuere Version dieses Programms.<byte value="xd"/>Möchten Sie nach einer Aktualisierung suchen?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name der befreundeten Person</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail der befreundeten Person</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen der befreundeten Person ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse der befreundeten Person ein.</translation>
    </message>
</context>
</TS>
