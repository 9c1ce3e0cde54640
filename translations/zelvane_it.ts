<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Birth</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A time on a day: %1 the time (&quot;02:30&quot;), %2 the date (&quot;March 26, 2023&quot;).</extracomment>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>Please enter the time of birth as hours and minutes, such as 14:30, or leave it empty if it is not known.</source>
        <translation>Indica l&apos;ora di nascita in ore e minuti, ad esempio 14:30, oppure lascia vuoto il campo se non la conosci.</translation>
    </message>
    <message>
        <source>%1 is not a time zone this computer knows. Please choose the place of birth from the list.</source>
        <translation>%1 non è un fuso orario noto a questo computer. Scegli il luogo di nascita dall&apos;elenco.</translation>
    </message>
    <message>
        <source>%1 did not exist in %2: the clocks were put forward there from %3 to %4. Please check the time and place of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.</extracomment>
        <translation>Le %1 non sono esistite a %2: lì gli orologi sono stati portati avanti dalle %3 alle %4. Controlla l&apos;ora e il luogo di nascita.</translation>
    </message>
    <message>
        <source>%1 came twice in %2, at UTC%3 and then at UTC%4, when the clocks were put back. Please give the time with its offset: %5 for the first, %6 for the second.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and %6 the time written with each.</extracomment>
        <translation>Le %1 si sono ripetute due volte a %2, prima a UTC%3 e poi a UTC%4, quando gli orologi sono stati portati indietro. Indica l&apos;ora con il suo scarto: %5 per la prima, %6 per la seconda.</translation>
    </message>
    <message>
        <source>At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please check the time of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.</extracomment>
        <translation>Alle %1 gli orologi di %2 erano su UTC%3, non su UTC%4. Controlla l&apos;ora di nascita.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>%2 %1 %3</translation>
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
        <translation>il fuso orario indicato da TZ, %1, non è noto qui: gli orari sono in UTC</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>you</source>
        <translation>te</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Mostra la versione del programma ed esce.</translation>
    </message>
    <message>
        <source>Print the reading for a birth date as plain text and end.</source>
        <translation>Stampa la lettura per una data di nascita come testo semplice ed esce.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>The name the printed reading is for.</source>
        <translation>Il nome della persona a cui è destinata la lettura stampata.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Print the text of a saved reading as plain text and end.</source>
        <translation>Stampa il testo di una lettura salvata come testo semplice ed esce.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>AREA/CITY</source>
        <translation>AREA/CITTÀ</translation>
    </message>
    <message>
        <source>Print the moments the Sun enters each sign in a year (%1 to %2) and end.</source>
        <translation>Stampa i momenti in cui il Sole entra in ciascun segno in un anno (dal %1 al %2) ed esce.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNO</translation>
    </message>
    <message>
        <source>A sun-sign reading with its tissue-salt remedy.</source>
        <translation>Una lettura del segno solare con il suo sale di Schüssler.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Una lettura salvata (.zod) da aprire.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>è chiuso</translation>
    </message>
    <message>
        <source>the reading could not be written to standard output</source>
        <translation>impossibile scrivere la lettura sullo standard output</translation>
    </message>
    <message>
        <source>%1 is not a Zelvane reading: %2</source>
        <translation>%1 non è una lettura Zelvane: %2</translation>
    </message>
    <message>
        <source>the saved text of %1 could not be read (%2); the reading of its birth details follows</source>
        <translation>impossibile leggere il testo salvato di %1 (%2); segue la lettura ricavata dai suoi dati di nascita</translation>
    </message>
    <message>
        <source>the year must be a number from %1 to %2: %3</source>
        <translation>l&apos;anno deve essere un numero dal %1 al %2: %3</translation>
    </message>
    <message>
        <source>the moments could not be written to standard output</source>
        <translation>impossibile scrivere i momenti sullo standard output</translation>
    </message>
    <message>
        <source>the time of birth must be HH:MM, from 00:00 to 23:59: %1</source>
        <translation>l&apos;ora di nascita deve essere nel formato HH:MM, dalle 00:00 alle 23:59: %1</translation>
    </message>
    <message>
        <source>unknown time zone: %1</source>
        <translation>fuso orario sconosciuto: %1</translation>
    </message>
    <message>
        <source>the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3</source>
        <translation>la data di nascita deve essere nel formato AAAA-MM-GG, dal %1-01-01 al %2-12-31: %3</translation>
    </message>
    <message>
        <source>--ingresses prints the Sun&apos;s moments of one year; it takes no reading, name, time or file.</source>
        <translation>--ingresses stampa i momenti del Sole di un anno; non accetta lettura, nome, ora o file.</translation>
    </message>
    <message>
        <source>--time goes with --reading.</source>
        <translation>--time si usa solo insieme a --reading.</translation>
    </message>
    <message>
        <source>--text prints one saved reading; it takes no other reading, name or file.</source>
        <translation>--text stampa una lettura salvata; non accetta altre letture, nomi o file.</translation>
    </message>
    <message>
        <source>--reading prints a reading; it opens no file.</source>
        <translation>--reading stampa una lettura; non apre alcun file.</translation>
    </message>
    <message>
        <source>--name goes with --reading.</source>
        <translation>--name si usa solo insieme a --reading.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Si può aprire un solo file di lettura alla volta.</translation>
    </message>
    <message>
        <source>the help could not be written to standard output</source>
        <translation>impossibile scrivere l&apos;aiuto sullo standard output</translation>
    </message>
    <message>
        <source>the version could not be written to standard output</source>
        <translation>impossibile scrivere la versione sullo standard output</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Joins the parts of an error message: the program&apos;s name and the message (&quot;zelvane: the year must be...&quot;), or what failed and why (&quot;the reading could not be written to standard output: it is closed&quot;). French puts a no-break space before the colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With --reading: the time of birth; the reading&apos;s sign is the Sun&apos;s then (without it, the Sun&apos;s at noon), and the reading says where the Sun stood. A time the clocks showed twice takes its offset: 02:30+02:00.</source>
        <translation>Con --reading: l&apos;ora di nascita; il segno della lettura è quello del Sole in quel momento (senza, quello del Sole a mezzogiorno), e la lettura dice dove si trovava il Sole. Un&apos;ora ripetuta due volte va data con il suo scarto: 02:30+02:00.</translation>
    </message>
    <message>
        <source>With --reading: the time zone of the birth, as the time-zone database names it; the computer&apos;s by default.</source>
        <translation>Con --reading: il fuso orario della nascita, come lo chiama il database dei fusi orari; in mancanza, quello del computer.</translation>
    </message>
    <message>
        <source>the time and place of birth saved in %1 could not be used (%2); the reading is for the day at noon</source>
        <translation>non è stato possibile usare l&apos;ora e il luogo di nascita salvati in %1 (%2); la lettura è per il giorno a mezzogiorno</translation>
    </message>
    <message>
        <source>--zone goes with --reading.</source>
        <translation>--zone si usa solo insieme a --reading.</translation>
    </message>
</context>
<context>
    <name>PlaceBox</name>
    <message>
        <source>This computer&apos;s time zone</source>
        <translation>Fuso orario di questo computer</translation>
    </message>
</context>
<context>
    <name>PrinterState</name>
    <message>
        <source>The printer &quot;%1&quot; could not be found, so the reading may not have been printed.</source>
        <translation>La stampante «%1» non è stata trovata, quindi la lettura potrebbe non essere stata stampata.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs.</source>
        <translation>Non è stato possibile stampare la lettura su «%1»: la stampante non accetta lavori di stampa.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs (%2).</source>
        <translation>Non è stato possibile stampare la lettura su «%1»: la stampante non accetta lavori di stampa (%2).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped (%2). The reading waits there until the printer is started again.</source>
        <translation>La stampante «%1» si è fermata (%2). La lettura resta in attesa finché la stampante non viene riavviata.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The reading waits there until the printer is resumed.</source>
        <translation>La stampante «%1» è in pausa. La lettura resta in attesa finché la stampante non riprende a stampare.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2). The reading waits there until the printer is resumed.</source>
        <translation>La stampante «%1» è in pausa (%2). La lettura resta in attesa finché la stampante non riprende a stampare.</translation>
    </message>
    <message>
        <source>The print service is not running, so no printer can be found. Do you want to save the reading as a PDF file instead?</source>
        <translation>Il servizio di stampa non è in esecuzione, quindi non è possibile trovare alcuna stampante. Vuoi invece salvare la lettura come file PDF?</translation>
    </message>
    <message>
        <source>The print service is not answering, so the reading cannot be printed now. Do you want to save it as a PDF file instead?</source>
        <translation>Il servizio di stampa non risponde, quindi la lettura non può essere stampata ora. Vuoi invece salvarla come file PDF?</translation>
    </message>
    <message>
        <source>The reading was handed to the printer &quot;%1&quot;, but the print service did not answer when asked whether it prints.</source>
        <translation>La lettura è stata passata alla stampante «%1», ma il servizio di stampa non ha risposto alla domanda se viene stampata.</translation>
    </message>
    <message>
        <source>The print service stopped after the reading was handed to the printer &quot;%1&quot;, so it may not have been printed.</source>
        <translation>Il servizio di stampa si è fermato dopo che la lettura era stata passata alla stampante «%1», quindi potrebbe non essere stata stampata.</translation>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Personalizza questo programma con il marchio del tuo sito: più fedeltà e più visite. Inserisci qui il nome e il link del tuo sito. Per i dettagli vedi «Aiuto».</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Fai clic qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Lavora da casa: avvia la tua attività su Internet e guadagna online con questo programma, personalizzato con il marchio del tuo sito. Fai clic qui per i dettagli.</translation>
    </message>
    <message>
        <source>Visit %1, the most popular online astrology discussion board and the best astrology resource</source>
        <translation>Visita %1, il forum di astrologia più frequentato del web e la migliore risorsa sull&apos;astrologia</translation>
    </message>
    <message>
        <source>Programs like this can only be made and maintained with our users&apos; support. The best support is to visit our discussion board %1 regularly and to take part in its discussions and other activities.</source>
        <translation>Programmi come questo esistono solo grazie al sostegno di chi li usa. Il modo migliore per aiutarci è visitare spesso il nostro forum %1 e partecipare alle sue discussioni e attività.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and other activities. We cannot support and maintain our programs unless our users visit our board %1.</source>
        <translation>Visita regolarmente %1 e partecipa alle sue discussioni e attività. Senza le visite al nostro forum %1 non possiamo sostenere e mantenere i nostri programmi.</translation>
    </message>
    <message>
        <source>%1 is a free online forum for all things esoteric. Visiting %1 often helps us develop and maintain this program.</source>
        <translation>%1 è un forum online gratuito dedicato a tutto ciò che è esoterico. Visitare spesso %1 ci aiuta a sviluppare e mantenere questo programma.</translation>
    </message>
    <message>
        <source>Our board %1 needs your help! Just visit %1 regularly and join its discussions and activities. It helps us maintain our programs and develop many more.</source>
        <translation>Il nostro forum %1 ha bisogno di te! Visitalo regolarmente e partecipa alle discussioni e alle attività: ci aiuti a mantenere i nostri programmi e a crearne molti altri.</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>&quot;%1&quot; is read-only and cannot be replaced. Choose another name.</source>
        <translation>«%1» è di sola lettura e non può essere sostituito. Scegli un altro nome.</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Zelvane reading for %1, born %2</source>
        <translation>Lettura Zelvane per %1, data di nascita: %2</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Caratteristiche del segno solare</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Rimedio omeopatico associato</translation>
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
        <translation>Segno solare</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Giorno fortunato</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pietra portafortuna</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Affinità</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Personaggi famosi</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemi di salute</translation>
    </message>
    <message>
        <source>Homeopathy Medicine Name</source>
        <translation>Nome del rimedio omeopatico</translation>
    </message>
    <message>
        <source>Latin Name</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>Nome italiano</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Side Effects</source>
        <translation>Effetti collaterali</translation>
    </message>
    <message>
        <source>Traditionally used for:</source>
        <translation>Usi tradizionali:</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>it holds no birth details at its end</source>
        <translation>alla fine non contiene i dati di nascita</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>its birth month is not one of the twelve month names</source>
        <translation>il mese di nascita non è uno dei dodici nomi dei mesi</translation>
    </message>
    <message>
        <source>its birth day is not a day from 1 to 31</source>
        <translation>il giorno di nascita non è un giorno da 1 a 31</translation>
    </message>
    <message>
        <source>its birth year is not a year from %1 to %2</source>
        <translation>l&apos;anno di nascita non è compreso tra il %1 e il %2</translation>
    </message>
    <message>
        <source>it holds no name</source>
        <translation>non contiene alcun nome</translation>
    </message>
    <message>
        <source>its birth date, %1 %2, %3, does not exist</source>
        <translation>la data di nascita, %2 %1 %3, non esiste</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>è più grande di %1 MiB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>i suoi collegamenti simbolici formano un ciclo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non è leggibile (%1)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>it became shorter while it was being read</source>
        <translation>è diventato più corto mentre veniva letto</translation>
    </message>
    <message>
        <source>its time of birth, %1, is not a time</source>
        <translation>l&apos;ora di nascita, %1, non è un orario</translation>
    </message>
    <message>
        <source>its place of birth, %1, is not a time zone this computer knows</source>
        <translation>il luogo di nascita, %1, non è un fuso orario noto a questo computer</translation>
    </message>
</context>
<context>
    <name>RemedyTable</name>
    <message>
        <source>Iron Phosphate</source>
        <translation>Fosfato di ferro</translation>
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
        <translation>Febbre<byte value="xd"/>
Anemia<byte value="xd"/>
Infiammazioni<byte value="xd"/>
Stanchezza<byte value="xd"/>
Dolore al petto<byte value="xd"/>
Laringite<byte value="xd"/>
Sangue dal naso</translation>
    </message>
    <message>
        <source>Calcium Phosphate</source>
        <translation>Fosfato di calcio</translation>
    </message>
    <message>
        <source>Lime Water, Phosphoric Acid</source>
        <translation>Acqua di calce, acido fosforico</translation>
    </message>
    <message>
        <source>Sulphate of Sodium-Glauber&apos;s Salt</source>
        <translation>Solfato di sodio (sale di Glauber)</translation>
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
        <translation>Disturbi del fegato<byte value="xd"/>
Meningite spinale<byte value="xd"/>
Traumi cranici<byte value="xd"/>
Disturbi psichici<byte value="xd"/>
Verruche<byte value="xd"/>
Gotta cronica</translation>
    </message>
    <message>
        <source>Chloride of Potassium</source>
        <translation>Cloruro di potassio</translation>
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
        <translation>Otite catarrale<byte value="xd"/>
Ghiandole gonfie<byte value="xd"/>
Catarro bianco<byte value="xd"/>
Borsite<byte value="xd"/>
Guancia gonfia<byte value="xd"/>
Tonsillite<byte value="xd"/>
Emorroidi</translation>
    </message>
    <message>
        <source>Natrum Mur</source>
        <translation>Cloruro di sodio</translation>
    </message>
    <message>
        <source>Sodium Chloride</source>
        <translation>Sale da cucina</translation>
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
        <translation>Irritabilità<byte value="xd"/>
Permalosità<byte value="xd"/>
Malattie croniche<byte value="xd"/>
Febbre<byte value="xd"/>
Anemia<byte value="xd"/>
Debolezza al risveglio<byte value="xd"/>
Ipertiroidismo<byte value="xd"/>
Gozzo<byte value="xd"/>
Diabete</translation>
    </message>
    <message>
        <source>Sodium Phosphate</source>
        <translation>Fosfato di sodio</translation>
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
        <translation>Eccesso di acido lattico<byte value="xd"/>
Acidità di stomaco<byte value="xd"/>
Vomito acido<byte value="xd"/>
Infiammazione della gola<byte value="xd"/>
Flatulenza<byte value="xd"/>
Coliche<byte value="xd"/>
Ittero<byte value="xd"/>
Reumatismi</translation>
    </message>
    <message>
        <source>Silicic Oxide</source>
        <translation>Biossido di silicio</translation>
    </message>
    <message>
        <source>Flint</source>
        <translation>Selce</translation>
    </message>
    <message>
        <source>Fluoride of Lime</source>
        <translation>Fluoruro di calcio</translation>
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
        <translation>Ghiandole indurite<byte value="xd"/>
Vene varicose<byte value="xd"/>
Gozzo<byte value="xd"/>
Sifilide<byte value="xd"/>
Cataratta<byte value="xd"/>
Necrosi<byte value="xd"/>
Tubercolosi<byte value="xd"/>
Lombaggine cronica</translation>
    </message>
    <message>
        <source>Sulphate of Lime / Plaster of Paris</source>
        <translation>Solfato di calcio / gesso</translation>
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
        <translation>Eczema<byte value="xd"/>
Ghiandole gonfie<byte value="xd"/>
Fibromi<byte value="xd"/>
Cisti<byte value="xd"/>
Secrezioni mucose dense e grumose<byte value="xd"/>
Bruciore alla pianta dei piedi</translation>
    </message>
    <message>
        <source>Phosphate of Magnesia</source>
        <translation>Fosfato di magnesio</translation>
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
        <translation>Spasmi<byte value="xd"/>
Dolori nevralgici<byte value="xd"/>
Gozzo<byte value="xd"/>
Vertigini<byte value="xd"/>
Insonnia da cattiva digestione<byte value="xd"/>
Mal di denti<byte value="xd"/>
Brividi di freddo</translation>
    </message>
    <message>
        <source>Phosphate of Potassium</source>
        <translation>Fosfato di potassio</translation>
    </message>
    <message>
        <source>Kali Phos</source>
        <translation>Kali Phos</translation>
    </message>
    <message>
        <source>Potassium Sulphate</source>
        <translation>Solfato di potassio</translation>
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
        <translation>Infiammazione<byte value="xd"/>
Mal di testa reumatico<byte value="xd"/>
Forfora<byte value="xd"/>
Eczema</translation>
    </message>
    <message>
        <source>Homeopathy holds that its remedies seldom have side effects, and regards a passing aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or last belong with a doctor.</source>
        <translation>Per l&apos;omeopatia i suoi rimedi hanno pochi effetti collaterali, e un aggravamento passeggero indica che il rimedio agisce. Se i sintomi peggiorano o persistono, rivolgiti al medico.</translation>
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
        <translation>Sindrome del tunnel carpale<byte value="xd"/>
Artrosi<byte value="xd"/>
Osteoporosi<byte value="xd"/>
Mal di schiena<byte value="xd"/>
Insonnia<byte value="xd"/>
Allergie<byte value="xd"/>
Bambini anemici, irritabili e con muscoli flaccidi<byte value="xd"/>
Mal di testa</translation>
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
        <translation>Debolezza<byte value="xd"/>
Sudorazione<byte value="xd"/>
Sensibilità al freddo<byte value="xd"/>
Nervosismo<byte value="xd"/>
Inquietudine<byte value="xd"/>
Irrequietezza<byte value="xd"/>
Ascessi<byte value="xd"/>
Convulsioni<byte value="xd"/>
Mal di testa cronico<byte value="xd"/>
Fistole</translation>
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
        <translation>Disturbi nervosi<byte value="xd"/>
Prostrazione<byte value="xd"/>
Debolezza<byte value="xd"/>
Stanchezza<byte value="xd"/>
Depressione<byte value="xd"/>
Cancrena<byte value="xd"/>
Tumori maligni<byte value="xd"/>
Ansia<byte value="xd"/>
Vista debole<byte value="xd"/>
Alito cattivo<byte value="xd"/>
Diarrea</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which already exists.
Do you want to replace &quot;%2&quot;?</source>
        <translation>%1 è un collegamento a «%2», che esiste già.
Vuoi sostituire «%2»?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>it is not RTF</source>
        <translation>non è in formato RTF</translation>
    </message>
    <message>
        <source>it goes on after its last group is closed</source>
        <translation>continua dopo la chiusura del suo ultimo gruppo</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 groups</source>
        <translation>ha gruppi annidati su più di %1 livelli</translation>
    </message>
    <message>
        <source>it ends before all its groups are closed</source>
        <translation>finisce prima che tutti i suoi gruppi siano chiusi</translation>
    </message>
    <message>
        <source>it could fill more than %1 pages</source>
        <translation>potrebbe riempire più di %1 pagine</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>i suoi collegamenti simbolici formano un ciclo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>è un collegamento a «%1», che non esiste</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>è %1, non un file normale</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, %2, not a regular file</source>
        <translation>è un collegamento a «%1», che è %2 e non un file normale</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, you step forward and act, and you love to be the first to try something new. You are direct and honest, and people always know where they stand with you. Challenges excite rather than frighten you, and your confidence and drive can lift a whole group into action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce back from setbacks faster than almost anyone. Your enthusiasm is infectious and your optimism carries you through hard times. You are independent, dynamic and adventurous, a natural leader who thrives on competition and fresh starts. Friends value your warmth and readiness to defend the underdog.</source>
        <translation>Hai nel sangue uno spirito pionieristico e trabocchi di energia, coraggio ed entusiasmo. Dove gli altri esitano, tu fai un passo avanti e agisci, e niente ti piace più che provare le novità prima di chiunque altro. Sei una persona diretta e sincera, e con te gli altri sanno sempre come stanno le cose. Le sfide ti stimolano invece di spaventarti, e la tua sicurezza e la tua grinta sanno trascinare all&apos;azione un intero gruppo. Hai un animo generoso e perdoni facilmente, raramente porti rancore e ti rialzi dalle sconfitte più in fretta di quasi tutti. Il tuo entusiasmo è contagioso e il tuo ottimismo ti sostiene nei momenti difficili. Sei indipendente, hai un carattere dinamico e uno spirito d&apos;avventura, e guidare gli altri ti viene naturale: dai il meglio di te nella competizione e in ogni nuovo inizio. Chi ti vuole bene apprezza il tuo calore e la prontezza con cui difendi chi è più debole.</translation>
    </message>
    <message>
        <source>You may be impatient and impulsive, rushing into things without thinking them through. Your temper can flare up quickly, and although it usually cools just as fast, your sharp words may hurt people more than you realise. You can be headstrong and self-centred, wanting things done your way and right now. Routine bores you, so you may start many projects and finish few of them. At times you are reckless, taking needless risks, and you can be bossy or aggressive when others do not keep up with your pace. Learning to pause, listen and show patience will help you turn your energy into lasting success.</source>
        <translation>Puoi essere impaziente e agire d&apos;impulso, buttandoti nelle cose senza rifletterci fino in fondo. Ti arrabbi in un attimo e, anche se di solito ti calmi altrettanto in fretta, le tue parole taglienti possono ferire gli altri più di quanto immagini. Puoi avere la testa dura e pensare soprattutto a te, pretendendo che le cose si facciano a modo tuo, e subito. La routine ti annoia, così rischi di cominciare molti progetti e di portarne a termine pochi. A volte agisci con imprudenza e corri rischi inutili, e puoi comportarti in modo prepotente o aggressivo quando gli altri non tengono il tuo ritmo. Imparare a fermarti, ad ascoltare e ad avere pazienza ti aiuterà a trasformare la tua energia in un successo duraturo.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leone, Sagittario</translation>
    </message>
    <message>
        <source>Charlie Chaplin, Marlon Brando, Aretha Franklin, Vincent van Gogh, Sarah Jessica Parker</source>
        <translation>Charlie Chaplin, Marlon Brando, Aretha Franklin, Vincent van Gogh, Sarah Jessica Parker</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinale</translation>
    </message>
    <message>
        <source>Aries rules the head and face, and its natives may be prone to headaches, migraines, head congestion and sinus problems, often brought on by stress, haste, tension and overwork.</source>
        <translation>L&apos;Ariete governa la testa e il viso, e le persone nate sotto questo segno possono soffrire di mal di testa, emicrania, congestione alla testa e problemi di sinusite, spesso causati da stress, fretta, tensione e troppo lavoro.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <source>You are dependable, patient and practical, a steady rock that others can lean on. Once you set your mind on a goal you work towards it with quiet determination, and you seldom give up halfway. You are loyal and devoted to the people you love, and your affection is warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep appreciation of good food, music, art and nature. You are sensible with money and you like to build a secure home and a solid future. Your calm and gentle manner puts others at ease, and you have a natural talent for making things grow, whether a garden, a business or a friendship. Your earthy common sense and your easy good humour make you a wonderful friend and a faithful partner for life.</source>
        <translation>Sei una persona affidabile, paziente e concreta, una roccia su cui gli altri possono appoggiarsi. Quando ti poni un obiettivo, lavori per raggiungerlo con tranquilla determinazione, e raramente ti arrendi a metà strada. Sei leale e ti dedichi con tutto il cuore alle persone che ami, e il tuo affetto è caldo, sincero e duraturo. Hai un forte senso della bellezza e del comfort e apprezzi profondamente la buona cucina, la musica, l&apos;arte e la natura. Con il denaro sei prudente, e ti piace costruire una casa sicura e un futuro solido. Il tuo modo di fare calmo e gentile mette gli altri a proprio agio, e hai un talento naturale per far crescere le cose, che si tratti di un giardino, di un&apos;attività o di un&apos;amicizia. Il tuo solido buon senso e il tuo buonumore spontaneo fanno della tua amicizia un dono prezioso e ti rendono, in amore, una presenza fedele per tutta la vita.</translation>
    </message>
    <message>
        <source>You may be stubborn and inflexible, refusing to budge once you have made up your mind. Change unsettles you, and you can cling to old habits that no longer serve you. You can be possessive with people and with things, and jealousy may surface when you feel insecure. Your love of comfort may turn into laziness or self-indulgence, especially with food. When provoked too far, your anger can erupt with force.</source>
        <translation>Puoi essere una persona testarda e poco flessibile, che non si smuove più una volta presa una decisione. I cambiamenti ti destabilizzano, e puoi aggrapparti a vecchie abitudini che non ti fanno più bene. Con le persone e con le cose puoi mostrare un lato possessivo, e la gelosia può affiorare nei momenti di insicurezza. Il tuo amore per le comodità può trasformarsi in pigrizia o in eccessi, soprattutto a tavola. Se ti provocano troppo, la tua rabbia può esplodere con forza.</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricorno, Vergine</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dali, Fred Astaire</source>
        <translation>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dalí, Fred Astaire</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a balanced diet and regular exercise are important. Taurus people often have a strong constitution and recover steadily, but they may ignore early warning signs, and should take good care of the throat in cold and damp weather.</source>
        <translation>Il Toro governa la gola, il collo e la tiroide, quindi le persone di questo segno possono essere soggette a raffreddori, tosse, mal di gola, tonsillite e a un collo rigido e dolorante, soprattutto quando sono stanche o debilitate. Una tiroide pigra e una grande passione per la buona tavola possono portare a problemi di peso, perciò sono importanti un&apos;alimentazione equilibrata e un&apos;attività fisica regolare. Le persone del Toro hanno spesso una costituzione robusta e si riprendono con costanza, ma tendono a trascurare i primi segnali d&apos;allarme e dovrebbero proteggere bene la gola quando fa freddo e c&apos;è umidità.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and endlessly adaptable. Your mind is always busy, gathering ideas, facts and news, and you love to share what you learn with others. You are a brilliant communicator, lively and amusing, and you can talk easily with people from every walk of life. Variety is the spice of your life, and you handle change and new situations with ease and good humour. You are versatile and clever, able to juggle several tasks and interests at once. Your youthful spirit keeps you young at heart whatever your age, and your charm and sense of fun make you popular company. You are open-minded and inventive, always ready to see both sides of a question, and your talent for words can make you a gifted writer, teacher or speaker.</source>
        <translation>Hai la battuta pronta, una curiosità instancabile e una capacità di adattamento senza limiti. La tua mente è sempre in movimento: raccoglie idee, fatti e notizie, e ti piace moltissimo condividere con gli altri ciò che impari. Sai comunicare in modo brillante, vivace e divertente, e parli con facilità con persone di ogni ambiente. La varietà è il sale della tua vita, e affronti i cambiamenti e le situazioni nuove con disinvoltura e buonumore. Sei versatile e intelligente, capace di destreggiarti tra più impegni e interessi contemporaneamente. Il tuo spirito giovanile ti mantiene giovane dentro a qualunque età, e il tuo fascino e la tua voglia di divertirti fanno di te una compagnia ricercata. Hai una mentalità aperta e tanta inventiva, sai sempre vedere entrambe le facce di una questione, e il tuo talento con le parole può portarti a scrivere, insegnare o parlare in pubblico con grande successo.</translation>
    </message>
    <message>
        <source>You may be restless and easily bored, jumping from one interest to the next without seeing things through. Your mind moves so fast that you can seem scattered, superficial or unreliable to others. You can be inconsistent and changeable, saying one thing today and another tomorrow, which can leave people unsure where they stand. At times you may be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to avoid deep feelings can make you appear cool or detached, even when you care deeply.</source>
        <translation>A volte l&apos;irrequietezza ti porta ad annoiarti facilmente e a saltare da un interesse all&apos;altro senza concludere nulla. La tua mente corre così veloce che puoi dare agli altri l&apos;impressione di una persona dispersiva, superficiale o poco affidabile. Puoi essere incostante e volubile: oggi dici una cosa e domani un&apos;altra, e chi ti sta intorno non sa mai cosa aspettarsi da te. Ci sono momenti in cui ti lasci prendere dal nervosismo, dall&apos;ansia o dalla tensione, e tendi a parlare troppo o a spettegolare. La tendenza a evitare i sentimenti profondi può darti un&apos;aria fredda o distaccata, anche quando una cosa ti sta molto a cuore.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Acquario, Bilancia</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm daily routines help them greatly.</source>
        <translation>I Gemelli governano le spalle, le braccia, le mani e i polmoni, oltre al sistema nervoso. Le persone di questo segno possono essere soggette a infezioni respiratorie, bronchite, tosse e raffreddori, e a dolori o lesioni a spalle e braccia. La loro mente sempre attiva può mettere a dura prova i nervi e portare ansia, irrequietezza e un sonno disturbato. Aria aperta, tanto riposo e una routine quotidiana tranquilla fanno loro molto bene.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>You are caring, protective and deeply loyal, with a great gift for making people feel at home. Family and home life mean everything to you, and you will go to any length to look after the people you love. You are highly intuitive and sensitive to the moods and needs of others, often knowing what they feel before they speak. Your sympathy and kindness make you a natural nurturer, and friends turn to you for comfort in difficult times. You have a rich imagination and a long memory, and you treasure traditions, keepsakes and the past. You are shrewd and careful with money, and you are tenacious: once you take hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior lies great emotional strength and courage, especially when loved ones are threatened. Your warmth turns any house into a true home where everyone feels welcome and safe.</source>
        <translation>Sei una persona premurosa, protettiva e profondamente leale, con un grande talento nel far sentire gli altri come a casa. La famiglia e la vita domestica sono tutto per te, e faresti qualsiasi cosa per prenderti cura delle persone che ami. Hai un&apos;intuizione spiccata e sei sensibile agli stati d&apos;animo e ai bisogni degli altri: spesso capisci ciò che provano prima ancora che parlino. La tua empatia e la tua gentilezza fanno di te un rifugio naturale per chi ha bisogno, e nei momenti difficili chi ti conosce cerca conforto in te. Hai una fervida immaginazione e una memoria di ferro, e custodisci con affetto le tradizioni, i ricordi e il passato. Con il denaro sei prudente e hai fiuto, e sei tenace: quando ti aggrappi a qualcosa, difficilmente lo lasci andare. Sotto un&apos;apparenza a volte timida o riservata si nascondono una grande forza emotiva e molto coraggio, soprattutto quando le persone care sono in pericolo. Il tuo calore trasforma qualsiasi casa in un vero focolare, dove tutti si sentono accolti e al sicuro.</translation>
    </message>
    <message>
        <source>You may be moody and over-sensitive, taking offence easily and brooding over small slights. Your moods can change like the tides, and others may find it hard to know how you will react. When hurt, you tend to withdraw into your shell rather than speak openly, and become defensive or sulky. You may cling too tightly to people and to the past, and your protectiveness can turn into possessiveness or smothering. Worry is a constant companion, and you imagine problems that never come. You can also be manipulative when insecure, using guilt or self-pity to get your way.</source>
        <translation>A volte sei di umore variabile e ipersensibile: ti offendi facilmente e rimugini a lungo su piccoli torti. I tuoi stati d&apos;animo cambiano come le maree, e per gli altri può essere difficile prevedere come reagirai. Quando qualcosa ti ferisce, tendi a chiuderti nel tuo guscio invece di parlarne apertamente, e ti metti sulla difensiva o tieni il broncio. Puoi attaccarti troppo alle persone e al passato, e il tuo istinto protettivo può trasformarsi in possessività o in un affetto soffocante. La preoccupazione è la tua compagna costante, e immagini problemi che non arrivano mai. Nei momenti di insicurezza puoi anche ricorrere alla manipolazione, facendo leva sul senso di colpa o sull&apos;autocommiserazione per ottenere ciò che vuoi.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Pesci, Scorpione</translation>
    </message>
    <message>
        <source>Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell</source>
        <translation>Tom Cruise, Harrison Ford, Nikola Tesla, Lady Diana, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Cancer rules the breasts and stomach, and its natives may be prone to digestive problems such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the stomach, so calm meals and a simple diet keep them well.</source>
        <translation>Il Cancro governa il seno e lo stomaco, e le persone di questo segno possono essere soggette a disturbi digestivi come indigestione, gastrite e ulcera gastrica. Preoccupazioni e dispiaceri finiscono dritti sullo stomaco, perciò pasti tranquilli e un&apos;alimentazione semplice sono il segreto del loro benessere.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>You are warm-hearted, generous and full of life, with a natural radiance that draws people to you. Like the Sun that rules your sign, you love to shine, and you bring light and warmth wherever you go. You are confident, proud and dignified, a born leader who takes charge easily and inspires loyalty in others. You have a big heart and a generous spirit, and you love to give, to entertain and to make others happy. Your creativity and flair for drama make you a gifted performer or artist. You are honest and loyal, and once you give your friendship or your love it is given wholeheartedly. You have great courage and strength of will, and you face trouble with optimism and style. Your enthusiasm is infectious, and you have a wonderful ability to lift people&apos;s spirits and make them believe in themselves. You enjoy the good things of life and you are playful and affectionate. You set high standards, you keep your promises, and you defend those who depend on you with the courage of a lion.</source>
        <translation>Sprizzi calore, generosità e voglia di vivere, con un fascino radioso che attira gli altri verso di te. Come il Sole che governa il tuo segno, ami brillare, e porti luce e calore ovunque tu vada. Ti muovi con sicurezza, fierezza e dignità, e guidare gli altri ti viene naturale: prendi le redini con facilità e ispiri lealtà in chi ti circonda. Hai un grande cuore e uno spirito generoso, e ami donare, fare festa e rendere felici gli altri. La tua creatività e il tuo gusto per lo spettacolo ti danno un vero talento per la scena o per l&apos;arte. Sei una persona onesta e leale, e quando doni la tua amicizia o il tuo amore, lo fai con tutto il cuore. Hai un grande coraggio e una forte volontà, e affronti le difficoltà con ottimismo e stile. Il tuo entusiasmo è contagioso, e hai una meravigliosa capacità di risollevare il morale delle persone e di aiutarle a credere in sé stesse. Ti godi le cose belle della vita e hai un carattere giocoso e affettuoso. Punti sempre in alto, mantieni le promesse e difendi chi dipende da te con il coraggio di un leone.</translation>
    </message>
    <message>
        <source>You may be proud and vain, needing admiration and attention to feel truly happy. When you are not at the centre of things, you can become sulky or feel slighted. You can be bossy and domineering, assuming your way is the only right way, and you may find it hard to admit mistakes. Your generosity can tip into extravagance, and you may overspend to keep up appearances. At times you can be arrogant, stubborn or patronising, and your pride is easily wounded by criticism. Flattery may sway you more than it should. Learning to share the spotlight and to listen will make your natural leadership even stronger and win you the respect you deserve.</source>
        <translation>L&apos;orgoglio e la vanità possono prendere il sopravvento, e per sentirti davvero felice hai bisogno di ammirazione e di attenzioni. Quando i riflettori non sono puntati su di te, puoi tenere il broncio o prenderla come un affronto. A volte tendi a comandare e a imporre la tua volontà, come se la tua strada fosse l&apos;unica giusta, e ammettere un errore ti costa fatica. La tua generosità può sfociare nello sperpero, e rischi di spendere troppo per salvare le apparenze. Puoi apparire arrogante o condiscendente, o impuntarti con testardaggine, e le critiche feriscono facilmente il tuo orgoglio. Le lusinghe possono influenzarti più del dovuto. Imparare a condividere la scena e ad ascoltare renderà ancora più forte la tua naturale capacità di guida e ti farà guadagnare il rispetto che meriti.</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Ariete, Sagittario</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <source>Leo rules the heart, the back and the spine, so its natives may be prone to back pain, spinal trouble and heart and circulation problems. Their great energy and pride can lead to over-strain, as they push on when they should rest. In later years there may be a risk of heart attacks, so moderation, exercise, good posture and relaxation are wise habits.</source>
        <translation>Il Leone governa il cuore, la schiena e la colonna vertebrale, quindi le persone di questo segno possono soffrire di mal di schiena, disturbi alla colonna e problemi cardiaci e circolatori. La loro grande energia e il loro orgoglio possono portarle a sovraffaticarsi, perché vanno avanti quando dovrebbero riposare. Con gli anni può esserci un rischio di infarto, perciò moderazione, attività fisica, una buona postura e il rilassamento sono abitudini sagge.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <source>You are practical, modest and hard-working, with a sharp and analytical mind. You notice the details that others miss, and you take pride in doing every job well. You are reliable and conscientious, always ready to be of service and to help others in practical ways. Your thinking is clear and logical, and you are skilled at solving problems and bringing order to chaos. You are tidy and well organised, with high standards. Loyal and sincere, you show your love through quiet acts of care rather than grand gestures.</source>
        <translation>Sei una persona pratica, modesta e laboriosa, con una mente acuta e analitica. Noti i dettagli che sfuggono agli altri e metti il tuo orgoglio nel fare bene ogni lavoro. Sei affidabile e fai tutto con scrupolo, sempre disponibile a renderti utile e ad aiutare gli altri in modo concreto. Il tuo pensiero è chiaro e logico, e hai un talento per risolvere i problemi e mettere ordine nel caos. Ti piace che ogni cosa sia al suo posto e ben organizzata, e hai standard elevati. Hai un animo leale e sincero, e dimostri il tuo amore con piccole attenzioni silenziose più che con grandi gesti.</translation>
    </message>
    <message>
        <source>You may be overly critical of yourself and others, and your high standards can turn into fussiness or perfectionism. You tend to worry too much, especially about your health. You can be shy, reserved and slow to show your feelings, and at times you seem cold or nagging. Learning to relax and accept imperfection will bring you peace.</source>
        <translation>Puoi essere troppo esigente con te e con gli altri, e i tuoi standard elevati possono trasformarsi in pignoleria o perfezionismo. Tendi a preoccuparti troppo, soprattutto per la tua salute. Puoi mostrare timidezza e riserbo, e fatichi a esprimere i tuoi sentimenti; a volte puoi sembrare distante o assillante. Imparare a rilassarti e ad accettare l&apos;imperfezione ti porterà serenità.</translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation>3, 5</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricorno, Toro</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</source>
        <translation>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zaffiro</translation>
    </message>
    <message>
        <source>Virgo rules the intestines and the nervous system, so its natives may be prone to indigestion, colitis, constipation and bowel complaints. Worry and nervous tension often upset their digestion. A plain, wholesome diet, regular meals and time to unwind are the best medicine for the anxious Virgo.</source>
        <translation>La Vergine governa l&apos;intestino e il sistema nervoso, quindi le persone di questo segno possono essere soggette a cattiva digestione, colite, stitichezza e disturbi intestinali. Preoccupazioni e tensione nervosa spesso turbano la loro digestione. Un&apos;alimentazione semplice e sana, pasti regolari e del tempo per staccare la spina sono la medicina migliore per la Vergine, così incline all&apos;ansia.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <source>You are charming, diplomatic and fair-minded, with a natural gift for bringing people together. You have a strong sense of justice and you always try to see both sides of any question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm tense situations with tact, warmth and grace. You have excellent taste and a love of beauty, art, music and elegant surroundings. Partnership is central to your life, and you are a considerate, romantic and devoted partner. You are sociable, intelligent and thoughtful, and others value your balanced judgement and your gentle, cooperative spirit. Your kindness and courtesy make people feel respected, and you bring a sense of grace and style to all you do.</source>
        <translation>Sei una persona affascinante, diplomatica ed equanime, con un dono naturale per avvicinare gli altri. Hai un forte senso della giustizia e cerchi sempre di vedere entrambi i lati di ogni questione. L&apos;armonia conta moltissimo per te, e sai riportare la pace con abilità, calmando le situazioni tese con tatto, calore e delicatezza. Hai un gusto eccellente e ami la bellezza, l&apos;arte, la musica e gli ambienti eleganti. La vita di coppia è al centro della tua esistenza, e in amore sai offrire attenzioni, romanticismo e dedizione. Sei socievole e intelligente, hai un animo riflessivo, e gli altri apprezzano il tuo giudizio equilibrato e il tuo carattere mite e collaborativo. La tua gentilezza e la tua cortesia fanno sentire le persone rispettate, e porti un tocco di grazia e di stile in tutto ciò che fai.</translation>
    </message>
    <message>
        <source>You may be indecisive, weighing up every option for so long that chances slip away. Your wish to please can make you avoid conflict at any cost, even when you should stand firm. You can be easily influenced by others and may depend too much on a partner for your happiness. At times you may be vain, superficial or lazy, and you can sulk when life is not pleasant.</source>
        <translation>L&apos;indecisione può portarti a soppesare ogni possibilità così a lungo che le occasioni ti sfuggono. Per il desiderio di piacere rischi di evitare i conflitti a ogni costo, anche quando dovresti tenere il punto. Ti lasci influenzare facilmente dagli altri e la tua felicità può dipendere troppo dalla persona che ti sta accanto. A volte puoi peccare di vanità, superficialità o pigrizia, e tieni il broncio quando la vita non è piacevole.</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Acquario, Gemelli</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</source>
        <translation>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Libra rules the kidneys, the lumbar region of the lower back and the buttocks, and it also has a strong link with the skin. Natives may be prone to kidney and bladder complaints, aches in the lumbar region and lower back, and skin problems such as rashes and spots. Any imbalance in their lives, whether rich food and sweets or stress and discord, tends to show up first in the kidneys or the skin. Plenty of water, moderation and a calm life keep them well.</source>
        <translation>La Bilancia governa i reni, la zona lombare della schiena e i glutei, ed è anche strettamente legata alla pelle. Le persone di questo segno possono essere soggette a disturbi ai reni e alla vescica, dolori nella zona lombare e nella parte bassa della schiena, e problemi di pelle come eruzioni cutanee e brufoli. Qualsiasi squilibrio nella loro vita, che si tratti di cibi pesanti e dolci o di stress e conflitti, tende a manifestarsi prima di tutto nei reni o sulla pelle. Bere molta acqua, la moderazione e una vita tranquilla aiutano a restare in salute.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutone e Marte</translation>
    </message>
    <message>
        <source>You are intense, passionate and powerful, with deep feelings and an iron will. Once you commit yourself to a goal or a person, your determination and loyalty are unshakeable. You have sharp insight and a keen instinct for the truth, and you can see through pretence and get to the heart of any matter. You are brave and resourceful, able to face crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. You are fiercely protective of those you love, and you never forget a kindness. You have great self-control and the power to transform yourself and your surroundings. Your courage, depth and strength of purpose make you a formidable ally and a devoted friend.</source>
        <translation>Sei una persona intensa, appassionata e forte, con sentimenti profondi e una volontà di ferro. Quando ti impegni per un obiettivo o per una persona, la tua determinazione e la tua lealtà sono incrollabili. Hai uno sguardo acuto e un fiuto infallibile per la verità: sai vedere oltre le apparenze e andare al cuore di ogni questione. Hai coraggio e mille risorse, sai affrontare le crisi con calma e ricostruire dopo ogni battuta d&apos;arresto. La tua personalità magnetica attira le persone. Proteggi con le unghie e con i denti chi ami, e non dimentichi mai una gentilezza ricevuta. Hai un grande autocontrollo e il potere di trasformarti e di trasformare ciò che ti circonda. Il tuo coraggio, la tua profondità e la fermezza dei tuoi propositi fanno di te un sostegno formidabile, e chi ha la tua amicizia può contare sulla tua totale devozione.</translation>
    </message>
    <message>
        <source>You may be jealous and possessive, finding it hard to trust others fully. Your strong feelings can turn into resentment, and you may hold a grudge for years or seek to get even when hurt. You can be secretive and suspicious, hiding your true thoughts while probing into the lives of others. At times you may be controlling, manipulative or stubborn, and your sharp tongue can sting badly. Your intensity may lead you to extremes, and learning to forgive and let go will bring you far greater peace of mind.</source>
        <translation>Puoi lasciarti dominare dalla gelosia e dalla possessività, e fatichi a fidarti completamente degli altri. I tuoi sentimenti forti possono trasformarsi in risentimento, e quando qualcuno ti ferisce puoi serbare rancore per anni o cercare di vendicarti. Puoi chiuderti nella segretezza e nel sospetto, nascondendo i tuoi veri pensieri mentre indaghi sulla vita degli altri. A volte tendi a controllare, a manipolare o a impuntarti, e la tua lingua tagliente può colpire nel profondo. La tua intensità può portarti agli estremi, e imparare a perdonare e a lasciar andare ti darà una serenità molto più grande.</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux e nero</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cancro, Pesci</translation>
    </message>
    <message>
        <source>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</source>
        <translation>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <source>Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to infections of the urinary tract and bladder, and to disorders of the sexual and reproductive organs. Suppressed emotions can also affect their health, so a healthy outlet for strong feelings helps.</source>
        <translation>Lo Scorpione governa gli organi sessuali e le vie urinarie. Le persone di questo segno possono essere soggette a infezioni delle vie urinarie e della vescica, e a disturbi degli organi sessuali e riproduttivi. Anche le emozioni represse possono influire sulla loro salute, perciò è utile dare uno sfogo sano ai sentimenti intensi.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <source>You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. Freedom is precious to you, and you long to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say what you think with refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. You are generous and broad-minded, tolerant of different views and always willing to give people the benefit of the doubt. You have a philosophical turn of mind and a deep interest in learning, travel, religion and the meaning of life. Your faith in the future helps you bounce back from disappointment, and you often seem to be blessed with good luck. You are sporty and love the open air. You are loyal to your ideals and you aim high, like the archer of your sign, always reaching for the next horizon and sharing your joy.</source>
        <translation>Sei ottimista, hai lo spirito d&apos;avventura e un buonumore inesauribile, e ami la vita con tutto il cuore. La libertà è preziosa per te, e desideri esplorare luoghi nuovi, idee nuove e nuovi modi di vivere. Hai un carattere onesto e schietto, e dici ciò che pensi con una franchezza disarmante. Il tuo entusiasmo e il tuo senso dell&apos;umorismo fanno di te una compagnia meravigliosa. Hai un cuore generoso e una mente aperta, sei tollerante verso le opinioni diverse e sempre disponibile a concedere agli altri il beneficio del dubbio. Hai un&apos;indole filosofica e un profondo interesse per lo studio, i viaggi, la religione e il senso della vita. La tua fiducia nel futuro ti aiuta a superare le delusioni, e spesso la fortuna sembra sorriderti. Ami lo sport e la vita all&apos;aria aperta. Sei fedele ai tuoi ideali e miri in alto, come l&apos;arciere del tuo segno, sempre in cerca del prossimo orizzonte, e condividi la tua gioia con gli altri.</translation>
    </message>
    <message>
        <source>You may be restless and careless, promising more than you can deliver. Your honesty can be rather tactless, and you may hurt others with blunt remarks without meaning to. You can be impatient with routine and detail, and you may dislike being tied down by responsibilities or commitments. At times you may be reckless with money or take foolish gambles, trusting too much to luck.</source>
        <translation>L&apos;irrequietezza e la leggerezza possono portarti a promettere più di quanto tu possa mantenere. La tua sincerità può mancare di tatto, e puoi ferire gli altri con osservazioni brusche senza volerlo. La routine e i dettagli ti spazientiscono, e non ti piace che responsabilità o impegni ti leghino. A volte puoi essere imprudente con il denaro o lanciarti in scommesse azzardate, confidando troppo nella fortuna.</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Ariete, Leone</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</source>
        <translation>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Sagittarius rules the hips, the thighs and the liver, so its natives may be prone to complaints in these areas. Their love of good food, wine and generous living can put a strain on the liver, and in later years they may have trouble with their weight. Sciatica, pain in the hips and thighs, and gout are also traditional Sagittarian complaints. Moderation at the table, regular outdoor exercise and enough rest and sleep help them stay fit, cheerful and lively into old age.</source>
        <translation>Il Sagittario governa le anche, le cosce e il fegato, quindi le persone di questo segno possono essere soggette a problemi in queste zone. L&apos;amore per la buona tavola, il vino e la vita agiata può affaticare il fegato, e con gli anni possono comparire problemi di peso. Anche la sciatica, i dolori alle anche e alle cosce e la gotta sono disturbi tipici del Sagittario. Moderazione a tavola, attività fisica regolare all&apos;aria aperta e riposo e sonno a sufficienza aiutano le persone del Sagittario a restare in forma, allegre e piene di vita fino alla vecchiaia.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working, with a strong sense of duty and responsibility. You set yourself clear goals and climb steadily towards them, patient enough to wait for lasting success. You are practical and realistic, with sound judgement and a talent for organisation and management. Others trust you because you are reliable, prudent and true to your word. You have great self-control and endurance, and you can cope with difficulties that would defeat others. Beneath your serious exterior lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family and friends. You respect tradition and experience, and you often grow happier, more relaxed and more successful as you grow older.</source>
        <translation>Hai ambizione, disciplina e una grande capacità di lavoro, con un forte senso del dovere e della responsabilità. Ti poni obiettivi chiari e sali verso la meta passo dopo passo, con la pazienza necessaria per attendere un successo duraturo. Hai senso pratico e realismo, un giudizio solido e un talento per l&apos;organizzazione e la gestione. Gli altri si fidano di te perché sei affidabile, prudente e mantieni la parola data. Hai un grande autocontrollo e molta resistenza, e sai affrontare difficoltà che scoraggerebbero chiunque altro. Dietro la tua aria seria si nascondono un umorismo asciutto e pungente e un cuore caldo e leale, tutto dedito alla famiglia e agli amici. Rispetti la tradizione e l&apos;esperienza, e spesso gli anni ti portano più felicità, più serenità e più successo.</translation>
    </message>
    <message>
        <source>You may be too serious and reserved, finding it hard to relax and enjoy life. Your ambition can make you cold or calculating, and you may put work and status before people. You can be pessimistic and prone to gloomy moods, expecting the worst and worrying about the future. At times you are stubborn, rigid and set in your ways, suspicious of new ideas. You may be stingy with money or with praise, and you can be a harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy the journey will bring you much more happiness.</source>
        <translation>A volte prendi tutto troppo sul serio e tieni le distanze, e fatichi a rilassarti e a goderti la vita. L&apos;ambizione può spingerti alla freddezza o al calcolo, e rischi di mettere il lavoro e la posizione sociale prima degli affetti. Puoi essere pessimista e cadere in stati d&apos;animo cupi, aspettarti sempre il peggio e preoccuparti per il futuro. A volte diventi inflessibile, non ti smuovi dalle tue abitudini e diffidi delle idee nuove. Puoi essere di manica stretta, con il denaro come con le lodi, e giudicare con durezza te e gli altri. Imparare a ridere, a mostrare affetto e a goderti il viaggio ti renderà molto più felice.</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Toro, Vergine</translation>
    </message>
    <message>
        <source>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</source>
        <translation>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granato</translation>
    </message>
    <message>
        <source>Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.</source>
        <translation>Il Capricorno governa le ginocchia, le articolazioni, le ossa, la pelle e i denti. Le persone di questo segno possono essere soggette a reumatismi, artrite e articolazioni rigide o doloranti, oltre che a lesioni al ginocchio, problemi ai denti e pelle secca. Il calore e un&apos;attività fisica dolce le mantengono agili.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <source>You are original, independent and forward-looking, with a mind full of new and inventive ideas. You are a true individualist who follows your own path and is not afraid to be different. You are friendly and sociable, and you have a wide circle of friends from every background. You care deeply about humanity and the common good, and you are drawn to causes that can make the world a fairer and better place. You are tolerant and open-minded, and you judge people by what they are, not by their status. Your intelligence is sharp and logical, and you have a gift for science, technology and invention. You are loyal and honest as a friend, and you value truth and freedom above all. You are idealistic yet practical enough to turn your vision into reality.</source>
        <translation>Sei una persona originale, indipendente e proiettata verso il futuro, con la mente piena di idee nuove e ingegnose. Hai uno spirito profondamente individualista: segui la tua strada e non hai paura di distinguerti. Sei cordiale e socievole, e hai un&apos;ampia cerchia di amicizie di ogni provenienza. Ti stanno molto a cuore l&apos;umanità e il bene comune, e ti attirano le cause che possono rendere il mondo un posto più giusto e migliore. Sei tollerante e di mentalità aperta, e giudichi le persone per ciò che sono, non per la loro posizione sociale. La tua intelligenza è acuta e logica, e hai un talento per la scienza, la tecnologia e le invenzioni. In amicizia dimostri lealtà e onestà, e metti la verità e la libertà al di sopra di tutto. Sei idealista, ma con abbastanza senso pratico da trasformare la tua visione in realtà.</translation>
    </message>
    <message>
        <source>You may be detached and aloof, keeping people at arm&apos;s length and finding it hard to express your deeper feelings. Your independence can turn into stubbornness, and once you hold an opinion you may refuse to consider any other view. You can be unpredictable and contrary, rebelling simply for the sake of it or doing the opposite of what is expected. At times you seem rather cold, tactless or eccentric, more interested in ideas and causes than in the people close to you. You may resent any limit on your freedom. Learning to open your heart and to share your feelings as freely as you share your ideas will bring you closer to the people who love you.</source>
        <translation>Puoi apparire distante e inavvicinabile, tenere gli altri alla larga e faticare a esprimere i tuoi sentimenti più profondi. La tua indipendenza può trasformarsi in testardaggine e, una volta che hai un&apos;opinione, puoi rifiutarti di prendere in considerazione qualsiasi altro punto di vista. Puoi essere imprevedibile e avere lo spirito di contraddizione, ribellarti solo per il gusto di farlo o fare l&apos;esatto contrario di ciò che ci si aspetta da te. A volte puoi dare un&apos;impressione di freddezza, mancanza di tatto o eccentricità, come se le idee e le cause ti interessassero più delle persone che ti sono vicine. Ogni limite alla tua libertà può risultarti insopportabile. Imparare ad aprire il tuo cuore e a condividere i tuoi sentimenti con la stessa libertà con cui condividi le tue idee ti avvicinerà alle persone che ti amano.</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in the calves and varicose veins. Later in life there may be a tendency towards hardening of the arteries, as well as anaemia and low blood pressure. Regular walks help.</source>
        <translation>L&apos;Acquario governa la circolazione, gli stinchi, i polpacci e le caviglie. Le persone di questo segno possono essere soggette a cattiva circolazione, mani e piedi freddi, caviglie gonfie o slogate, crampi ai polpacci e vene varicose. Più avanti negli anni può presentarsi una tendenza all&apos;arteriosclerosi, oltre che all&apos;anemia e alla pressione bassa. Camminare con regolarità aiuta.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Nettuno e Giove</translation>
    </message>
    <message>
        <source>You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive soul. You feel the joys and sorrows of others as if they were your own, and you are always ready to help anyone who is in need. You are kind, tolerant and forgiving, and you rarely judge people harshly. Your rich imagination and artistic gifts can find expression in music, poetry, painting, dance or drama. You are spiritual and romantic, with a dreamy quality that others find enchanting. You are adaptable and easy-going, and you can flow gracefully with life&apos;s changes and surprises. Your selfless devotion and quiet understanding make you a loving partner and a true friend to all who know you.</source>
        <translation>Sei una persona compassionevole, fantasiosa e profondamente intuitiva, con un animo dolce e sensibile. Senti le gioie e i dolori degli altri come se fossero tuoi, e sei sempre disponibile ad aiutare chiunque abbia bisogno. Sei gentile, tollerante e indulgente, e raramente giudichi gli altri con durezza. La tua ricca immaginazione e i tuoi doni artistici possono esprimersi nella musica, nella poesia, nella pittura, nella danza o nel teatro. Hai un&apos;anima spirituale e romantica, con un&apos;aria sognante che incanta chi ti sta intorno. Sai adattarti e prendi le cose con leggerezza, e segui con grazia i cambiamenti e le sorprese della vita. La tua dedizione disinteressata e la tua comprensione silenziosa fanno di te una presenza amorevole accanto a chi ami, e tutte le persone che ti conoscono possono contare sulla tua amicizia sincera.</translation>
    </message>
    <message>
        <source>You may be over-sensitive and very easily hurt, retreating into a world of dreams when life becomes too harsh. You can be indecisive and vague, drifting along without a clear direction. Your kindness may make you a soft touch, and others can take advantage of your good nature. At times you may be secretive, moody or self-pitying, and you may try to escape from problems instead of facing them directly and honestly.</source>
        <translation>Puoi essere ipersensibile e molto vulnerabile, e rifugiarti in un mondo di sogni quando la vita si fa troppo dura. A volte l&apos;indecisione e l&apos;incertezza ti fanno andare alla deriva, senza una direzione chiara. La tua gentilezza può renderti una facile preda, e gli altri possono approfittare della tua bontà. In certi momenti puoi chiuderti in te, cambiare umore di continuo o piangerti addosso, e cercare di fuggire dai problemi invece di affrontarli in modo diretto e onesto.</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mare</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</source>
        <translation>Albert Einstein, Elizabeth Taylor, Michail Gorbačëv, Michael Caine, Alexander Graham Bell</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Acquamarina</translation>
    </message>
    <message>
        <source>Pisces rules the feet and the mucous membranes, so its natives may be prone to foot aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, warm dry feet and enough rest help keep Pisces well.</source>
        <translation>I Pesci governano i piedi e le mucose, quindi le persone di questo segno possono essere soggette a dolori ai piedi, calli, alluce valgo e piedi freddi. Prendono facilmente il raffreddore e possono soffrire di sinusite e catarro. Sono frequenti anche la ritenzione idrica e i gonfiori. Scarpe comode, piedi caldi e asciutti e un riposo sufficiente aiutano i Pesci a stare bene.</translation>
    </message>
</context>
<context>
    <name>SunMoment</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The day of a sign&apos;s change, as QDateTime formats it: &quot;20 March&quot;.</extracomment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>The hour of a sign&apos;s change, as QDateTime formats it: &quot;12:10&quot;.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>A duration in hours and minutes: &quot;1 h 50 min&quot;.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 (%2 UTC)</source>
        <extracomment>A moment in the birth&apos;s zone with the same in UTC: &quot;12:10 CET (11:10 UTC)&quot;.</extracomment>
        <translation>%1 (%2 UTC)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>A birth&apos;s date and time: &quot;March 20, 1980 at 14:00&quot;.</extracomment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3 time</source>
        <extracomment>A birth&apos;s date, time and zone: &quot;March 20, 1980 at 14:00, Berlin time&quot;.</extracomment>
        <translation>%1 alle %2, ora di %3</translation>
    </message>
    <message>
        <source>%1, %2 time</source>
        <extracomment>A birth&apos;s date and zone, the time not known: &quot;March 20, 1980, Berlin time&quot;.</extracomment>
        <translation>%1, ora di %2</translation>
    </message>
    <message>
        <source>The Sun had entered %1 %2 before the birth, on %3 at %4.</source>
        <extracomment>%1 the reading&apos;s sign, %2 how long before the birth, %3 the day, %4 the time.</extracomment>
        <translation>Il Sole era entrato in %1 %2 prima della nascita, il %3 alle %4.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, in %1; born before %3, your Sun was still in %4. A time of birth settles it.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the time of the change, %3 that time alone, %4 the sign before.</extracomment>
        <translation>Quel giorno il Sole è entrato in %1 alle %2. La lettura considera il Sole a mezzogiorno, in %1; se la tua nascita è avvenuta prima delle %3, il tuo Sole era ancora in %4. L&apos;ora di nascita lo stabilisce.</translation>
    </message>
    <message>
        <source>The Sun had already entered %1 the day before, on %2 at %3.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the day before the birth, %3 the time.</extracomment>
        <translation>Il Sole era già entrato in %1 il giorno prima, il %2 alle %3.</translation>
    </message>
    <message>
        <source>The Sun was still in %1: it entered %2 %3 after the birth, on %4 at %5.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the next sign, %3 how long after the birth, %4 the day, %5 the time.</extracomment>
        <translation>Il Sole era ancora in %1: è entrato in %2 %3 dopo la nascita, il %4 alle %5.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, still in %3; born after %4, your Sun was in %1. A time of birth settles it.</source>
        <extracomment>%1 the next sign, %2 the time of the change, %3 the reading&apos;s sign, %4 that time alone.</extracomment>
        <translation>Quel giorno il Sole è entrato in %1 alle %2. La lettura considera il Sole a mezzogiorno, ancora in %3; se la tua nascita è avvenuta dopo le %4, il tuo Sole era in %1. L&apos;ora di nascita lo stabilisce.</translation>
    </message>
    <message>
        <source>The Sun had not yet entered %1: it did so the day after, on %2 at %3.</source>
        <extracomment>%1 the next sign, %2 the day after the birth, %3 the time.</extracomment>
        <translation>Il Sole non era ancora entrato in %1: lo ha fatto il giorno dopo, il %2 alle %3.</translation>
    </message>
    <message>
        <source>At %1 the Sun stood in %2, at longitude %3°%4&apos;.</source>
        <extracomment>%1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the Sun&apos;s ecliptic longitude in degrees and minutes of arc.</extracomment>
        <translation>Al momento della nascita, %1, il Sole si trovava in %2, a %3°%4&apos; di longitudine.</translation>
    </message>
</context>
<context>
    <name>SunSign</name>
    <message>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <source>Born on the cusp of %1 and %2: signs change around this day.</source>
        <translation>Sulla cuspide tra %1 e %2: il segno cambia intorno a questa data.</translation>
    </message>
    <message>
        <source>This reading is not medical advice. Lasting or serious complaints belong with a doctor.</source>
        <translation>Questa lettura non è un consulto medico. In caso di disturbi persistenti o gravi, rivolgiti al tuo medico.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Indica un giorno o un mese valido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Indica un giorno o un mese valido!</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it changed while it was being saved</source>
        <translation>è stato modificato durante il salvataggio</translation>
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
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Lavora da casa: avvia la tua attività su Internet e guadagna online con questo programma, personalizzato con il marchio del tuo sito.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visitaci su %1</translation>
    </message>
    <message>
        <source>QV Zelvane brings astrology and homeopathy together: it pairs the sun sign under which a person was born with the health tendencies astrology gives that sign, and with the tissue salt that tradition associates with them. Copyright Larkspire Softwares. All rights reserved.</source>
        <translation>QV Zelvane unisce astrologia e omeopatia: accosta al segno solare sotto cui una persona è nata le tendenze di salute che l&apos;astrologia attribuisce a quel segno e il sale di Schüssler che la tradizione vi associa. Copyright Larkspire Softwares. Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visita subito %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Consiglia a una persona amica</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Nome della persona amica</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>Indirizzo email della persona amica</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Consiglia ora</translation>
    </message>
    <message>
        <source>Refer a friend now</source>
        <translation>Consiglia ora a una persona amica</translation>
    </message>
    <message>
        <source>Download Larkspire Softwares</source>
        <translation>Scarica altri programmi</translation>
    </message>
    <message>
        <source>If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire Softwares. We make a wide range of software on astrology, psychic readings, tarot, numerology and the occult: horoscopes, compatibility reports, card readings, the meaning of names and numbers and much more. Every one of them is simple to use and gives you detailed, personal readings right on your own computer in seconds. Do try them and find out what they reveal for you. And if you like them as much as this one, please share them with your friends and family, so that they can enjoy them too. Thank you for your support!</source>
        <translation>Se QV Zelvane ti è piaciuto, ti piaceranno sicuramente anche gli altri programmi di Larkspire Softwares. Realizziamo un&apos;ampia gamma di software di astrologia, veggenza, tarocchi, numerologia e occultismo: oroscopi, analisi di affinità, letture delle carte, il significato di nomi e numeri e molto altro. Sono tutti facili da usare e ti offrono in pochi secondi letture dettagliate e personali, direttamente sul tuo computer. Provali e scopri che cosa rivelano su di te. E se ti piacciono quanto questo, condividili con amici e familiari, perché possano apprezzarli anche loro. Grazie per il tuo sostegno!</translation>
    </message>
    <message>
        <source>Click Here To Visit Larkspire Softwares</source>
        <translation>Visita Larkspire Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L&apos;indirizzo email non può contenere spazi.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No Recent Readings</source>
        <translation>Nessuna lettura recente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Cancella elenco</translation>
    </message>
    <message>
        <source>Open a Zelvane Reading</source>
        <translation>Apri una lettura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading (%1)</source>
        <translation>Lettura Zelvane (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tutti i file (%1)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a Zelvane reading: %2.</source>
        <translation>Non è stato possibile aprire il file «%1» come lettura Zelvane: %2.</translation>
    </message>
    <message>
        <source>The saved text of &quot;%1&quot; could not be read: %2. The reading of its birth details is shown instead.</source>
        <translation>Non è stato possibile leggere il testo salvato di «%1»: %2. Al suo posto viene mostrata la lettura ricavata dai suoi dati di nascita.</translation>
    </message>
    <message>
        <source>%1 sign</source>
        <translation>Segno %1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Data di nascita</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mese di nascita</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Giorno di nascita</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Anno di nascita</translation>
    </message>
    <message>
        <source>&amp;Get My Zelvane Reading</source>
        <translation>&amp;Mostra la mia lettura Zelvane</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Caratteristiche del segno solare</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemi di salute</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Rimedio omeopatico associato</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open Reading...</source>
        <translation>&amp;Apri lettura...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Dimensioni &amp;originali</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni sul programma</translation>
    </message>
    <message>
        <source>Zelvane brings astrology and homeopathy together. Enter your date of birth below to learn which health tendencies astrology gives your sun sign, and the tissue salt that tradition associates with them.</source>
        <translation>Zelvane unisce astrologia e omeopatia. Indica qui sotto la tua data di nascita per scoprire quali tendenze di salute l&apos;astrologia attribuisce al tuo segno solare e quale sale di Schüssler la tradizione vi associa.</translation>
    </message>
    <message>
        <source>The time and place of birth saved in &quot;%1&quot; could not be used: %2. The reading is for the day of birth at noon, in this computer&apos;s time zone.</source>
        <translation>Non è stato possibile usare l&apos;ora e il luogo di nascita salvati in «%1»: %2. La lettura è per il giorno di nascita a mezzogiorno, nel fuso orario di questo computer.</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>Ora di nascita</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>Time of birth</source>
        <translation>Ora di nascita</translation>
    </message>
    <message>
        <source>Hours and minutes on a 24-hour clock, such as 14:30; empty when not known</source>
        <translation>Ore e minuti nel formato 24 ore, ad esempio 14:30; vuoto se non è nota</translation>
    </message>
    <message>
        <source>hh:mm, if known</source>
        <extracomment>Shown in the empty time field: the form of a time, and that it may stay empty.</extracomment>
        <translation>hh:mm, se la sai</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Luogo di nascita</translation>
    </message>
    <message>
        <source>The time zone of the birth: type a city such as Paris or Tokyo, or keep this computer&apos;s</source>
        <translation>Il fuso orario della nascita: scrivi una città come Parigi o Tokyo, oppure lascia quello di questo computer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place this computer knows a time zone for. Please choose the place of birth from the list, or keep this computer&apos;s time zone.</source>
        <translation>Questo computer non conosce un fuso orario per «%1». Scegli il luogo di nascita dall&apos;elenco, oppure lascia il fuso orario di questo computer.</translation>
    </message>
    <message>
        <source>The reading of %1: sun sign %2, remedy %3.</source>
        <translation>La lettura di %1: segno solare %2, rimedio %3.</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Zelvane reading</source>
        <translation>Lettura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading - %1</source>
        <translation>Lettura Zelvane - %1</translation>
    </message>
    <message>
        <source>The reading could not be printed: the print job did not start.</source>
        <translation>Non è stato possibile stampare la lettura: il lavoro di stampa non è partito.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the print job did not start.</source>
        <translation>Non è stato possibile stampare la lettura su «%1»: il lavoro di stampa non è partito.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this reading?</source>
        <translation>Vuoi salvare le modifiche a questa lettura?</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salva il risultato del tuo segno zodiacale...</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Rich Text Format (RTF)</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>non è stato possibile creare il PDF</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;: %2</source>
        <translation>Non è stato possibile salvare la lettura in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione.</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be handed to the copy of QV Zelvane that is already running, so it was not opened.</source>
        <translation>Non è stato possibile passare il file di lettura «%1» alla copia di QV Zelvane già in esecuzione, quindi non è stato aperto.</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There may be an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe essere disponibile un aggiornamento di questo programma.<byte value="xd"/>Vuoi verificare se ci sono aggiornamenti?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome della persona amica</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Indirizzo email della persona amica</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi email diversi.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Inserisci il tuo indirizzo email.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome della persona amica.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l&apos;indirizzo email della persona amica.</translation>
    </message>
</context>
</TS>
