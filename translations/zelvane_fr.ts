<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Birth</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A time on a day: %1 the time (&quot;02:30&quot;), %2 the date (&quot;March 26, 2023&quot;).</extracomment>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Please enter the time of birth as hours and minutes, such as 14:30, or leave it empty if it is not known.</source>
        <translation>Veuillez indiquer l’heure de naissance en heures et minutes, par exemple 14:30, ou laisser le champ vide si vous ne la connaissez pas.</translation>
    </message>
    <message>
        <source>%1 is not a time zone this computer knows. Please choose the place of birth from the list.</source>
        <translation>%1 n’est pas un fuseau horaire connu de cet ordinateur. Veuillez choisir le lieu de naissance dans la liste.</translation>
    </message>
    <message>
        <source>%1 did not exist in %2: the clocks were put forward there from %3 to %4. Please check the time and place of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.</extracomment>
        <translation>%1 n’a pas existé à %2&#xa0;: les horloges y ont été avancées de %3 à %4. Veuillez vérifier l’heure et le lieu de naissance.</translation>
    </message>
    <message>
        <source>%1 came twice in %2, at UTC%3 and then at UTC%4, when the clocks were put back. Please give the time with its offset: %5 for the first, %6 for the second.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and %6 the time written with each.</extracomment>
        <translation>%1 a eu lieu deux fois à %2, d’abord à UTC%3 puis à UTC%4, quand les horloges ont été reculées. Veuillez indiquer l’heure avec son décalage&#xa0;: %5 pour la première, %6 pour la seconde.</translation>
    </message>
    <message>
        <source>At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please check the time of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.</extracomment>
        <translation>À %1, les horloges de %2 étaient à UTC%3, et non à UTC%4. Veuillez vérifier l’heure de naissance.</translation>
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
        <translation>1er</translation>
    </message>
</context>
<context>
    <name>BirthZone</name>
    <message>
        <source>the time zone TZ names, %1, is not known here: times are in UTC</source>
        <translation>le fuseau horaire indiqué par TZ, %1, est inconnu ici&#xa0;: les heures sont données en UTC</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>Print the reading for a birth date as plain text and end.</source>
        <translation>Afficher en texte brut la lecture pour une date de naissance et quitter.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>The name the printed reading is for.</source>
        <translation>Le nom de la personne à qui la lecture est destinée.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Print the text of a saved reading as plain text and end.</source>
        <translation>Afficher en texte brut le texte d’une lecture enregistrée et quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>AREA/CITY</source>
        <translation>RÉGION/VILLE</translation>
    </message>
    <message>
        <source>Print the moments the Sun enters each sign in a year (%1 to %2) and end.</source>
        <translation>Afficher les moments où le Soleil entre dans chaque signe au cours d’une année (de %1 à %2) et quitter.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>A sun-sign reading with its tissue-salt remedy.</source>
        <translation>Une lecture du signe solaire avec son sel de Schüssler.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Une lecture enregistrée (.zod) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>elle est fermée</translation>
    </message>
    <message>
        <source>the reading could not be written to standard output</source>
        <translation>impossible d’écrire la lecture sur la sortie standard</translation>
    </message>
    <message>
        <source>%1 is not a Zelvane reading: %2</source>
        <translation>%1 n’est pas une lecture Zelvane&#xa0;: %2</translation>
    </message>
    <message>
        <source>the saved text of %1 could not be read (%2); the reading of its birth details follows</source>
        <translation>impossible de lire le texte enregistré de %1 (%2)&#xa0;; voici la lecture établie d’après ses données de naissance</translation>
    </message>
    <message>
        <source>the year must be a number from %1 to %2: %3</source>
        <translation>l’année doit être un nombre de %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the moments could not be written to standard output</source>
        <translation>impossible d’écrire les entrées du Soleil sur la sortie standard</translation>
    </message>
    <message>
        <source>the time of birth must be HH:MM, from 00:00 to 23:59: %1</source>
        <translation>l’heure de naissance doit être au format HH:MM, de 00:00 à 23:59&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown time zone: %1</source>
        <translation>fuseau horaire inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3</source>
        <translation>la date de naissance doit être au format AAAA-MM-JJ, du %1-01-01 au %2-12-31&#xa0;: %3</translation>
    </message>
    <message>
        <source>--ingresses prints the Sun&apos;s moments of one year; it takes no reading, name, time or file.</source>
        <translation>--ingresses affiche les entrées du Soleil dans les signes pour une année&#xa0;; il n’accepte ni lecture, ni nom, ni heure, ni fichier.</translation>
    </message>
    <message>
        <source>--time goes with --reading.</source>
        <translation>--time s’utilise avec --reading.</translation>
    </message>
    <message>
        <source>--text prints one saved reading; it takes no other reading, name or file.</source>
        <translation>--text affiche une lecture enregistrée&#xa0;; il n’accepte ni autre lecture, ni nom, ni fichier.</translation>
    </message>
    <message>
        <source>--reading prints a reading; it opens no file.</source>
        <translation>--reading affiche une lecture&#xa0;; il n’ouvre aucun fichier.</translation>
    </message>
    <message>
        <source>--name goes with --reading.</source>
        <translation>--name s’utilise avec --reading.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Un seul fichier de lecture peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>the help could not be written to standard output</source>
        <translation>impossible d’écrire l’aide sur la sortie standard</translation>
    </message>
    <message>
        <source>the version could not be written to standard output</source>
        <translation>impossible d’écrire la version sur la sortie standard</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;%1 --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Joins the parts of an error message: the program&apos;s name and the message (&quot;zelvane: the year must be...&quot;), or what failed and why (&quot;the reading could not be written to standard output: it is closed&quot;). French puts a no-break space before the colon.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>With --reading: the time of birth; the reading&apos;s sign is the Sun&apos;s then (without it, the Sun&apos;s at noon), and the reading says where the Sun stood. A time the clocks showed twice takes its offset: 02:30+02:00.</source>
        <translation>Avec --reading&#xa0;: l’heure de naissance&#xa0;; le signe de la lecture est celui du Soleil à cette heure (sans elle, celui du Soleil à midi), et la lecture indique où se trouvait le Soleil. Une heure qui a eu lieu deux fois prend son décalage&#xa0;: 02:30+02:00.</translation>
    </message>
    <message>
        <source>With --reading: the time zone of the birth, as the time-zone database names it; the computer&apos;s by default.</source>
        <translation>Avec --reading&#xa0;: le fuseau horaire de la naissance, tel que le nomme la base de données des fuseaux horaires&#xa0;; par défaut, celui de l’ordinateur.</translation>
    </message>
    <message>
        <source>the time and place of birth saved in %1 could not be used (%2); the reading is for the day at noon</source>
        <translation>l’heure et le lieu de naissance enregistrés dans %1 n’ont pas pu être utilisés (%2)&#xa0;; la lecture vaut pour le jour à midi</translation>
    </message>
    <message>
        <source>--zone goes with --reading.</source>
        <translation>--zone s’utilise avec --reading.</translation>
    </message>
</context>
<context>
    <name>PlaceBox</name>
    <message>
        <source>This computer&apos;s time zone</source>
        <translation>Fuseau horaire de cet ordinateur</translation>
    </message>
</context>
<context>
    <name>PrinterState</name>
    <message>
        <source>The printer &quot;%1&quot; could not be found, so the reading may not have been printed.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est introuvable&#xa0;: la lecture n’a peut-être pas été imprimée.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs.</source>
        <translation>La lecture n’a pas pu être imprimée sur «&#xa0;%1&#xa0;»&#xa0;: l’imprimante n’accepte pas de travaux d’impression.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs (%2).</source>
        <translation>La lecture n’a pas pu être imprimée sur «&#xa0;%1&#xa0;»&#xa0;: l’imprimante n’accepte pas de travaux d’impression (%2).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped (%2). The reading waits there until the printer is started again.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est arrêtée (%2). La lecture y reste en attente jusqu’au redémarrage de l’imprimante.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The reading waits there until the printer is resumed.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est en pause. La lecture y reste en attente jusqu’à la reprise de l’impression.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2). The reading waits there until the printer is resumed.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» est en pause (%2). La lecture y reste en attente jusqu’à la reprise de l’impression.</translation>
    </message>
    <message>
        <source>The print service is not running, so no printer can be found. Do you want to save the reading as a PDF file instead?</source>
        <translation>Le service d’impression ne fonctionne pas&#xa0;: aucune imprimante ne peut être trouvée. Voulez-vous plutôt enregistrer la lecture dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The print service is not answering, so the reading cannot be printed now. Do you want to save it as a PDF file instead?</source>
        <translation>Le service d’impression ne répond pas&#xa0;: la lecture ne peut pas être imprimée maintenant. Voulez-vous plutôt l’enregistrer dans un fichier PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The reading was handed to the printer &quot;%1&quot;, but the print service did not answer when asked whether it prints.</source>
        <translation>La lecture a été transmise à l’imprimante «&#xa0;%1&#xa0;», mais le service d’impression n’a pas répondu quand on lui a demandé si elle s’imprime.</translation>
    </message>
    <message>
        <source>The print service stopped after the reading was handed to the printer &quot;%1&quot;, so it may not have been printed.</source>
        <translation>Le service d’impression s’est arrêté après la transmission de la lecture à l’imprimante «&#xa0;%1&#xa0;»&#xa0;: elle n’a peut-être pas été imprimée.</translation>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Mettez ce logiciel aux couleurs de votre site&#xa0;: plus de fidélité, plus de visites. Affichez ici son nom et son lien. Détails dans «&#xa0;Aide&#xa0;».</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Cliquez ici pour en savoir plus sur la personnalisation.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travaillez de chez vous&#xa0;: lancez votre activité sur Internet et gagnez de l’argent en ligne avec ce logiciel, entièrement à votre marque. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Visit %1, the most popular online astrology discussion board and the best astrology resource</source>
        <translation>Visitez %1&#xa0;: le forum d’astrologie le plus populaire du Web et la référence en astrologie</translation>
    </message>
    <message>
        <source>Programs like this can only be made and maintained with our users&apos; support. The best support is to visit our discussion board %1 regularly and to take part in its discussions and other activities.</source>
        <translation>Des programmes comme celui-ci n’existent que grâce à votre soutien. Le meilleur moyen de nous aider&#xa0;: visiter souvent notre forum %1 et participer à ses discussions et à ses activités.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and other activities. We cannot support and maintain our programs unless our users visit our board %1.</source>
        <translation>Rendez-vous régulièrement sur %1 et participez à ses discussions et à ses autres activités. Sans vos visites sur notre forum %1, nous ne pourrions ni faire vivre ni faire évoluer nos programmes.</translation>
    </message>
    <message>
        <source>%1 is a free online forum for all things esoteric. Visiting %1 often helps us develop and maintain this program.</source>
        <translation>%1 est un forum en ligne gratuit consacré à l’ésotérisme sous toutes ses formes. Chaque visite sur %1 nous aide à développer et à faire vivre ce programme.</translation>
    </message>
    <message>
        <source>Our board %1 needs your help! Just visit %1 regularly and join its discussions and activities. It helps us maintain our programs and develop many more.</source>
        <translation>Notre forum %1 a besoin de vous&#xa0;! Il vous suffit de vous y rendre régulièrement et de participer à ses discussions et à ses activités. Vous nous aidez ainsi à faire vivre nos programmes et à en créer beaucoup d’autres.</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>&quot;%1&quot; is read-only and cannot be replaced. Choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est en lecture seule et ne peut pas être remplacé. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Zelvane reading for %1, born %2</source>
        <translation>Lecture Zelvane pour %1, date de naissance&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Caractéristiques du signe solaire</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remède homéopathique associé</translation>
    </message>
    <message>
        <source>: </source>
        <extracomment>Between a field&apos;s caption and its value in the reading (&quot;Sun Sign: Aries&quot;), as the language&apos;s typography has it: &quot;: &quot; in English, a no-break space before the colon in French.</extracomment>
        <translation>&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ReadingFields</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signe solaire</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Chiffre porte-bonheur</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur porte-bonheur</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Jour porte-bonheur</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Personnalités célèbres</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Points forts</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Points faibles</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problèmes de santé</translation>
    </message>
    <message>
        <source>Homeopathy Medicine Name</source>
        <translation>Nom du remède homéopathique</translation>
    </message>
    <message>
        <source>Latin Name</source>
        <translation>Nom latin</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>Nom français</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Nom courant</translation>
    </message>
    <message>
        <source>Side Effects</source>
        <translation>Effets secondaires</translation>
    </message>
    <message>
        <source>Traditionally used for:</source>
        <translation>Usage traditionnel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>it holds no birth details at its end</source>
        <translation>il ne contient pas de données de naissance à la fin</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>its birth month is not one of the twelve month names</source>
        <translation>son mois de naissance ne correspond à aucun des douze mois</translation>
    </message>
    <message>
        <source>its birth day is not a day from 1 to 31</source>
        <translation>son jour de naissance n’est pas un jour de 1 à 31</translation>
    </message>
    <message>
        <source>its birth year is not a year from %1 to %2</source>
        <translation>son année de naissance n’est pas une année de %1 à %2</translation>
    </message>
    <message>
        <source>it holds no name</source>
        <translation>il ne contient aucun nom</translation>
    </message>
    <message>
        <source>its birth date, %1 %2, %3, does not exist</source>
        <translation>sa date de naissance, le %2 %1 %3, n’existe pas</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n’existe pas</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques forment une boucle</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>it became shorter while it was being read</source>
        <translation>sa taille a diminué pendant qu’on le lisait</translation>
    </message>
    <message>
        <source>its time of birth, %1, is not a time</source>
        <translation>son heure de naissance, %1, n’est pas une heure</translation>
    </message>
    <message>
        <source>its place of birth, %1, is not a time zone this computer knows</source>
        <translation>son lieu de naissance, %1, n’est pas un fuseau horaire connu de cet ordinateur</translation>
    </message>
</context>
<context>
    <name>RemedyTable</name>
    <message>
        <source>Iron Phosphate</source>
        <translation>Phosphate de fer</translation>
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
        <translation>Fièvre<byte value="xd"/>
Anémie<byte value="xd"/>
Inflammations<byte value="xd"/>
Fatigue<byte value="xd"/>
Douleurs dans la poitrine<byte value="xd"/>
Laryngite<byte value="xd"/>
Saignements de nez</translation>
    </message>
    <message>
        <source>Calcium Phosphate</source>
        <translation>Phosphate de calcium</translation>
    </message>
    <message>
        <source>Lime Water, Phosphoric Acid</source>
        <translation>Eau de chaux, acide phosphorique</translation>
    </message>
    <message>
        <source>Sulphate of Sodium-Glauber&apos;s Salt</source>
        <translation>Sulfate de sodium (sel de Glauber)</translation>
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
        <translation>Problèmes de foie<byte value="xd"/>
Méningite cérébro-spinale<byte value="xd"/>
Traumatismes crâniens<byte value="xd"/>
Troubles psychiques<byte value="xd"/>
Verrues<byte value="xd"/>
Goutte chronique</translation>
    </message>
    <message>
        <source>Chloride of Potassium</source>
        <translation>Chlorure de potassium</translation>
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
        <translation>Otite catarrhale<byte value="xd"/>
Gonflement des ganglions<byte value="xd"/>
Mucosités blanches<byte value="xd"/>
Bursite<byte value="xd"/>
Joue enflée<byte value="xd"/>
Amygdalite<byte value="xd"/>
Hémorroïdes</translation>
    </message>
    <message>
        <source>Natrum Mur</source>
        <translation>Chlorure de sodium</translation>
    </message>
    <message>
        <source>Sodium Chloride</source>
        <translation>Sel de cuisine</translation>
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
        <translation>Irritabilité<byte value="xd"/>
Susceptibilité<byte value="xd"/>
Maladie chronique<byte value="xd"/>
Fièvre<byte value="xd"/>
Anémie<byte value="xd"/>
Faiblesse au réveil<byte value="xd"/>
Hyperthyroïdie<byte value="xd"/>
Goitre<byte value="xd"/>
Diabète</translation>
    </message>
    <message>
        <source>Sodium Phosphate</source>
        <translation>Phosphate de sodium</translation>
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
        <translation>Excès d’acide lactique<byte value="xd"/>
Acidité gastrique<byte value="xd"/>
Vomissements acides<byte value="xd"/>
Inflammation de la gorge<byte value="xd"/>
Flatulences<byte value="xd"/>
Coliques<byte value="xd"/>
Jaunisse<byte value="xd"/>
Rhumatismes</translation>
    </message>
    <message>
        <source>Silicic Oxide</source>
        <translation>Dioxyde de silicium</translation>
    </message>
    <message>
        <source>Flint</source>
        <translation>Silex</translation>
    </message>
    <message>
        <source>Fluoride of Lime</source>
        <translation>Fluorure de calcium</translation>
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
        <translation>Ganglions durcis<byte value="xd"/>
Varices<byte value="xd"/>
Goitre<byte value="xd"/>
Syphilis<byte value="xd"/>
Cataracte<byte value="xd"/>
Nécrose<byte value="xd"/>
Tuberculose<byte value="xd"/>
Lumbago chronique</translation>
    </message>
    <message>
        <source>Sulphate of Lime / Plaster of Paris</source>
        <translation>Sulfate de calcium (plâtre de Paris)</translation>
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
        <translation>Eczéma<byte value="xd"/>
Gonflement des ganglions<byte value="xd"/>
Fibromes<byte value="xd"/>
Kystes<byte value="xd"/>
Écoulements de mucus épais et grumeleux<byte value="xd"/>
Sensation de brûlure sous la plante des pieds</translation>
    </message>
    <message>
        <source>Phosphate of Magnesia</source>
        <translation>Phosphate de magnésium</translation>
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
        <translation>Spasmes<byte value="xd"/>
Névralgies<byte value="xd"/>
Goitre<byte value="xd"/>
Vertiges<byte value="xd"/>
Insomnie due à une mauvaise digestion<byte value="xd"/>
Mal de dents<byte value="xd"/>
Frilosité</translation>
    </message>
    <message>
        <source>Phosphate of Potassium</source>
        <translation>Phosphate de potassium</translation>
    </message>
    <message>
        <source>Kali Phos</source>
        <translation>Kali Phos</translation>
    </message>
    <message>
        <source>Potassium Sulphate</source>
        <translation>Sulfate de potassium</translation>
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
        <translation>Inflammation<byte value="xd"/>
Maux de tête d’origine rhumatismale<byte value="xd"/>
Pellicules<byte value="xd"/>
Eczéma</translation>
    </message>
    <message>
        <source>Homeopathy holds that its remedies seldom have side effects, and regards a passing aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or last belong with a doctor.</source>
        <translation>Selon l’homéopathie, ses remèdes ont peu d’effets secondaires, et une aggravation passagère montre qu’ils agissent. Si les symptômes s’aggravent ou durent, consultez un médecin.</translation>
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
        <translation>Syndrome du canal carpien<byte value="xd"/>
Arthrose<byte value="xd"/>
Ostéoporose<byte value="xd"/>
Mal de dos<byte value="xd"/>
Insomnie<byte value="xd"/>
Allergies<byte value="xd"/>
Enfants anémiques, grincheux et sans tonus<byte value="xd"/>
Maux de tête</translation>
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
        <translation>Faiblesse<byte value="xd"/>
Transpiration abondante<byte value="xd"/>
Sensibilité au froid<byte value="xd"/>
Nervosité<byte value="xd"/>
Agitation<byte value="xd"/>
Incapacité à tenir en place<byte value="xd"/>
Abcès<byte value="xd"/>
Convulsions<byte value="xd"/>
Maux de tête chroniques<byte value="xd"/>
Fistule</translation>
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
        <translation>Troubles nerveux<byte value="xd"/>
Abattement<byte value="xd"/>
Faiblesse<byte value="xd"/>
Fatigue<byte value="xd"/>
Dépression<byte value="xd"/>
Gangrène<byte value="xd"/>
Tumeur maligne<byte value="xd"/>
Anxiété<byte value="xd"/>
Baisse de la vue<byte value="xd"/>
Mauvaise haleine<byte value="xd"/>
Diarrhée</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which already exists.
Do you want to replace &quot;%2&quot;?</source>
        <translation>%1 est un lien vers «&#xa0;%2&#xa0;», qui existe déjà.
Voulez-vous remplacer «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>it is not RTF</source>
        <translation>il n’est pas au format RTF</translation>
    </message>
    <message>
        <source>it goes on after its last group is closed</source>
        <translation>il se poursuit après la fermeture de son dernier groupe</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 groups</source>
        <translation>il compte plus de %1 niveaux de groupes imbriqués</translation>
    </message>
    <message>
        <source>it ends before all its groups are closed</source>
        <translation>il se termine avant la fermeture de tous ses groupes</translation>
    </message>
    <message>
        <source>it could fill more than %1 pages</source>
        <translation>il pourrait occuper plus de %1 pages</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ses liens symboliques forment une boucle</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c’est %1, et non un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, %2, not a regular file</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;», %2, et non un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, you step forward and act, and you love to be the first to try something new. You are direct and honest, and people always know where they stand with you. Challenges excite rather than frighten you, and your confidence and drive can lift a whole group into action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce back from setbacks faster than almost anyone. Your enthusiasm is infectious and your optimism carries you through hard times. You are independent, dynamic and adventurous, a natural leader who thrives on competition and fresh starts. Friends value your warmth and readiness to defend the underdog.</source>
        <translation>L’esprit pionnier coule dans vos veines, avec une énergie, un courage et un enthousiasme à toute épreuve. Là où d’autres hésitent, vous avancez et passez à l’action, et vous adorez essayer ce qui est nouveau avant tout le monde. Franchise et honnêteté vous caractérisent&#xa0;: avec vous, on sait toujours à quoi s’en tenir. Les défis vous stimulent au lieu de vous effrayer, et votre assurance et votre dynamisme peuvent entraîner tout un groupe dans l’action. Vous avez le cœur généreux et le pardon facile, vous gardez rarement rancune, et vous vous relevez des revers plus vite que presque tout le monde. Votre enthousiasme est contagieux et votre optimisme vous porte dans les moments difficiles. Indépendance, dynamisme et goût de l’aventure font partie de vous&#xa0;: mener les autres vous vient naturellement, et la compétition comme les nouveaux départs vous donnent des ailes. Vos proches apprécient votre chaleur et votre promptitude à prendre la défense des plus faibles.</translation>
    </message>
    <message>
        <source>You may be impatient and impulsive, rushing into things without thinking them through. Your temper can flare up quickly, and although it usually cools just as fast, your sharp words may hurt people more than you realise. You can be headstrong and self-centred, wanting things done your way and right now. Routine bores you, so you may start many projects and finish few of them. At times you are reckless, taking needless risks, and you can be bossy or aggressive when others do not keep up with your pace. Learning to pause, listen and show patience will help you turn your energy into lasting success.</source>
        <translation>Il vous arrive de manquer de patience et d’agir sur un coup de tête, en vous lançant dans les choses sans prendre le temps d’y réfléchir. Vous pouvez vous emporter très vite, et même si votre colère retombe en général tout aussi vite, vos paroles tranchantes peuvent blesser plus que vous ne le pensez. Vous pouvez faire preuve d’entêtement et d’égocentrisme, et vouloir que tout se fasse à votre façon, et tout de suite. La routine vous ennuie&#xa0;: vous risquez de lancer beaucoup de projets et d’en terminer peu. Par moments, l’imprudence vous fait prendre des risques inutiles, et vous pouvez vous montrer autoritaire, voire brusque, quand les autres ne suivent pas votre rythme. Apprendre à marquer une pause, à écouter et à patienter vous aidera à transformer votre énergie en réussite durable.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Lion, Sagittaire</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Aries rules the head and face, and its natives may be prone to headaches, migraines, head congestion and sinus problems, often brought on by stress, haste, tension and overwork.</source>
        <translation>Le Bélier gouverne la tête et le visage&#xa0;; les personnes nées sous ce signe peuvent souffrir de maux de tête, de migraines, de congestion de la tête et de sinusites, souvent causés par le stress, la précipitation, la tension nerveuse et le surmenage.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>You are dependable, patient and practical, a steady rock that others can lean on. Once you set your mind on a goal you work towards it with quiet determination, and you seldom give up halfway. You are loyal and devoted to the people you love, and your affection is warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep appreciation of good food, music, art and nature. You are sensible with money and you like to build a secure home and a solid future. Your calm and gentle manner puts others at ease, and you have a natural talent for making things grow, whether a garden, a business or a friendship. Your earthy common sense and your easy good humour make you a wonderful friend and a faithful partner for life.</source>
        <translation>Vous êtes fiable et pragmatique, d’une patience infinie&#xa0;: un roc sur lequel les autres peuvent s’appuyer. Quand vous vous fixez un but, vous le poursuivez avec une détermination tranquille, et vous abandonnez rarement en chemin. Vous êtes fidèle aux personnes que vous aimez et vous vous dévouez pour elles, avec une affection chaleureuse, sincère et durable. Vous avez un sens aigu du beau et du confort, et vous appréciez profondément la bonne chère, la musique, l’art et la nature. Vous gérez votre argent avec bon sens et vous aimez bâtir un foyer sûr et un avenir solide. Votre calme et votre douceur mettent les autres à l’aise, et vous avez un don naturel pour faire grandir les choses, qu’il s’agisse d’un jardin, d’une entreprise ou d’une amitié. Votre solide bon sens et votre bonne humeur naturelle font de vous un trésor en amitié et un soutien fidèle pour la vie.</translation>
    </message>
    <message>
        <source>You may be stubborn and inflexible, refusing to budge once you have made up your mind. Change unsettles you, and you can cling to old habits that no longer serve you. You can be possessive with people and with things, and jealousy may surface when you feel insecure. Your love of comfort may turn into laziness or self-indulgence, especially with food. When provoked too far, your anger can erupt with force.</source>
        <translation>Vous pouvez faire preuve d’entêtement et vous montrer inflexible, refusant de bouger d’un pouce une fois votre décision prise. Le changement vous déstabilise, et vous pouvez vous accrocher à de vieilles habitudes qui ne vous servent plus. Vous avez parfois un côté possessif, envers les personnes comme envers les choses, et la jalousie peut surgir quand vous ne vous sentez pas en sécurité. Votre goût du confort peut tourner à la paresse ou à l’excès de complaisance envers vous-même, surtout à table. Quand on vous pousse à bout, votre colère peut éclater avec violence.</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricorne, Vierge</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dali, Fred Astaire</source>
        <translation>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dalí, Fred Astaire</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a balanced diet and regular exercise are important. Taurus people often have a strong constitution and recover steadily, but they may ignore early warning signs, and should take good care of the throat in cold and damp weather.</source>
        <translation>Le Taureau gouverne la gorge, le cou et la glande thyroïde&#xa0;; les personnes nées sous ce signe peuvent donc souffrir de rhumes, de toux, de maux de gorge, d’amygdalites et de raideurs douloureuses dans la nuque, surtout en période de fatigue ou de baisse de forme. Une thyroïde paresseuse et un goût prononcé pour la nourriture riche peuvent entraîner des problèmes de poids&#xa0;: une alimentation équilibrée et une activité physique régulière sont donc importantes. Les personnes de ce signe ont souvent une constitution robuste et se rétablissent pas à pas, mais elles ont tendance à négliger les premiers signaux d’alerte et doivent bien protéger leur gorge par temps froid et humide.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and endlessly adaptable. Your mind is always busy, gathering ideas, facts and news, and you love to share what you learn with others. You are a brilliant communicator, lively and amusing, and you can talk easily with people from every walk of life. Variety is the spice of your life, and you handle change and new situations with ease and good humour. You are versatile and clever, able to juggle several tasks and interests at once. Your youthful spirit keeps you young at heart whatever your age, and your charm and sense of fun make you popular company. You are open-minded and inventive, always ready to see both sides of a question, and your talent for words can make you a gifted writer, teacher or speaker.</source>
        <translation>Vous avez l’esprit vif, une curiosité insatiable et une capacité d’adaptation sans limites. Votre cerveau est toujours en ébullition, à l’affût des idées, des faits et des nouvelles, et vous adorez partager ce que vous apprenez. Vous communiquez avec brio, entrain et humour, et vous parlez facilement avec des gens de tous horizons. La variété est le sel de votre vie, et vous abordez le changement et les situations nouvelles avec aisance et bonne humeur. Vous êtes habile et touche-à-tout, capable de jongler avec plusieurs tâches et centres d’intérêt à la fois. Votre tempérament juvénile vous garde jeune de cœur, quel que soit votre âge, et votre charme et votre sens de l’humour font de vous une compagnie très recherchée. Vous avez l’esprit ouvert et inventif, vous savez toujours voir les deux côtés d’une question, et votre aisance avec les mots peut vous ouvrir les portes de l’écriture, de l’enseignement ou de la prise de parole en public.</translation>
    </message>
    <message>
        <source>You may be restless and easily bored, jumping from one interest to the next without seeing things through. Your mind moves so fast that you can seem scattered, superficial or unreliable to others. You can be inconsistent and changeable, saying one thing today and another tomorrow, which can leave people unsure where they stand. At times you may be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to avoid deep feelings can make you appear cool or detached, even when you care deeply.</source>
        <translation>Vous pouvez avoir la bougeotte et vous lasser vite, en passant d’un intérêt à l’autre sans aller au bout des choses. Vos pensées vont si vite que vous pouvez donner aux autres une impression de dispersion, de superficialité ou de manque de fiabilité. Vous pouvez faire preuve d’inconstance et changer d’avis, en disant une chose aujourd’hui et une autre demain, si bien que les autres ne savent plus sur quel pied danser. Il vous arrive d’être sur les nerfs, en proie à l’anxiété ou à fleur de peau, et de trop parler ou de céder aux commérages. Votre tendance à fuir les sentiments profonds peut vous donner un air froid ou distant, même quand vous tenez profondément aux autres.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Verseau, Balance</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm daily routines help them greatly.</source>
        <translation>Les Gémeaux gouvernent les épaules, les bras, les mains et les poumons, ainsi que le système nerveux. Les personnes nées sous ce signe peuvent souffrir d’infections respiratoires, de bronchites, de toux et de rhumes, ainsi que de douleurs ou de blessures aux épaules et aux bras. Leur esprit toujours en activité peut mettre leurs nerfs à rude épreuve et entraîner anxiété, agitation et mauvais sommeil. Le grand air, beaucoup de repos et un quotidien paisible leur font le plus grand bien.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>You are caring, protective and deeply loyal, with a great gift for making people feel at home. Family and home life mean everything to you, and you will go to any length to look after the people you love. You are highly intuitive and sensitive to the moods and needs of others, often knowing what they feel before they speak. Your sympathy and kindness make you a natural nurturer, and friends turn to you for comfort in difficult times. You have a rich imagination and a long memory, and you treasure traditions, keepsakes and the past. You are shrewd and careful with money, and you are tenacious: once you take hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior lies great emotional strength and courage, especially when loved ones are threatened. Your warmth turns any house into a true home where everyone feels welcome and safe.</source>
        <translation>Vous prenez soin des autres, vous les protégez, et votre fidélité est profonde&#xa0;; vous avez un vrai don pour que chacun se sente chez soi auprès de vous. La famille et la vie de foyer comptent plus que tout pour vous, et vous feriez tout pour veiller sur les personnes que vous aimez. Votre intuition est très vive et vous êtes sensible aux humeurs et aux besoins des autres&#xa0;: vous devinez souvent ce qu’ils ressentent avant même qu’ils ne parlent. Votre compassion et votre gentillesse font de vous un refuge naturel, et vos proches se tournent vers vous pour trouver du réconfort dans les moments difficiles. Vous avez une imagination riche et une excellente mémoire, et vous chérissez les traditions, les souvenirs et le passé. Vous gérez l’argent avec habileté et prudence, et vous êtes tenace&#xa0;: quand vous tenez quelque chose, vous le lâchez rarement. Sous vos dehors parfois timides ou réservés se cachent une grande force émotionnelle et un grand courage, surtout quand des êtres chers sont menacés. Votre chaleur fait de n’importe quelle maison un vrai foyer, où chacun trouve accueil et sécurité.</translation>
    </message>
    <message>
        <source>You may be moody and over-sensitive, taking offence easily and brooding over small slights. Your moods can change like the tides, and others may find it hard to know how you will react. When hurt, you tend to withdraw into your shell rather than speak openly, and become defensive or sulky. You may cling too tightly to people and to the past, and your protectiveness can turn into possessiveness or smothering. Worry is a constant companion, and you imagine problems that never come. You can also be manipulative when insecure, using guilt or self-pity to get your way.</source>
        <translation>Vous pouvez être lunatique et hypersensible, vous froisser facilement et ruminer la moindre remarque blessante. Vos humeurs peuvent changer comme les marées, et les autres ont parfois du mal à prévoir vos réactions. Quand quelque chose vous blesse, vous avez tendance à rentrer dans votre coquille plutôt qu’à parler franchement, et à vous mettre sur la défensive ou à bouder. Vous pouvez vous accrocher trop fort aux personnes et au passé, et votre instinct protecteur peut virer à la possessivité ou devenir étouffant. L’inquiétude vous accompagne sans cesse, et vous imaginez des problèmes qui n’arrivent jamais. Quand vous manquez d’assurance, il vous arrive aussi de manipuler les autres, en jouant sur la culpabilité ou en vous apitoyant sur votre sort pour obtenir ce que vous voulez.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Poissons, Scorpion</translation>
    </message>
    <message>
        <source>Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell</source>
        <translation>Tom Cruise, Harrison Ford, Nikola Tesla, Lady Diana, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Cancer rules the breasts and stomach, and its natives may be prone to digestive problems such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the stomach, so calm meals and a simple diet keep them well.</source>
        <translation>Le Cancer gouverne la poitrine et l’estomac&#xa0;; les personnes nées sous ce signe peuvent souffrir de troubles digestifs comme l’indigestion, la gastrite et les ulcères à l’estomac. Les soucis et les contrariétés vont droit à l’estomac&#xa0;: des repas pris au calme et une alimentation simple les gardent en bonne santé.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>You are warm-hearted, generous and full of life, with a natural radiance that draws people to you. Like the Sun that rules your sign, you love to shine, and you bring light and warmth wherever you go. You are confident, proud and dignified, a born leader who takes charge easily and inspires loyalty in others. You have a big heart and a generous spirit, and you love to give, to entertain and to make others happy. Your creativity and flair for drama make you a gifted performer or artist. You are honest and loyal, and once you give your friendship or your love it is given wholeheartedly. You have great courage and strength of will, and you face trouble with optimism and style. Your enthusiasm is infectious, and you have a wonderful ability to lift people&apos;s spirits and make them believe in themselves. You enjoy the good things of life and you are playful and affectionate. You set high standards, you keep your promises, and you defend those who depend on you with the courage of a lion.</source>
        <translation>Vous rayonnez de générosité et de joie de vivre, et votre éclat naturel attire les gens vers vous. Comme le Soleil qui gouverne votre signe, vous aimez briller, et vous apportez lumière et chaleur partout où vous passez. Vous avez de l’assurance, de la fierté et de la dignité&#xa0;; prendre les choses en main vous vient naturellement, et vous inspirez la loyauté à votre entourage. Vous avez un grand cœur et l’âme généreuse, et vous aimez donner, recevoir et rendre les autres heureux. Votre créativité et votre sens du spectacle vous donnent un vrai talent pour la scène ou pour les arts. Vous êtes honnête et fidèle, et quand vous donnez votre amitié ou votre amour, vous le faites de tout cœur. Vous avez beaucoup de courage et une grande force de volonté, et vous affrontez les difficultés avec optimisme et panache. Votre enthousiasme est contagieux, et vous avez un merveilleux talent pour remonter le moral des autres et leur donner confiance en eux. Vous savourez les bonnes choses de la vie, et vous aimez jouer et donner de la tendresse. Vous placez la barre haut, vous tenez vos promesses, et vous défendez avec un courage de lion les personnes qui comptent sur vous.</translation>
    </message>
    <message>
        <source>You may be proud and vain, needing admiration and attention to feel truly happy. When you are not at the centre of things, you can become sulky or feel slighted. You can be bossy and domineering, assuming your way is the only right way, and you may find it hard to admit mistakes. Your generosity can tip into extravagance, and you may overspend to keep up appearances. At times you can be arrogant, stubborn or patronising, and your pride is easily wounded by criticism. Flattery may sway you more than it should. Learning to share the spotlight and to listen will make your natural leadership even stronger and win you the respect you deserve.</source>
        <translation>Vous pouvez pécher par orgueil et par vanité, et avoir besoin d’admiration et d’attention pour trouver le bonheur. Quand vous n’êtes pas au centre des regards, il vous arrive de bouder ou d’en prendre ombrage. Vous pouvez vous montrer autoritaire et chercher à tout régenter, en pensant que votre façon de faire est la seule bonne, et vous avez parfois du mal à reconnaître vos erreurs. Votre générosité peut basculer dans l’extravagance, et vous risquez de trop dépenser pour sauver les apparences. Il vous arrive de faire preuve d’arrogance, d’entêtement ou de condescendance, et la critique blesse facilement votre fierté. La flatterie peut avoir plus d’emprise sur vous qu’elle ne le devrait. Apprendre à partager la lumière et à écouter renforcera encore votre autorité naturelle et vous vaudra le respect que vous méritez.</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Bélier, Sagittaire</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Leo rules the heart, the back and the spine, so its natives may be prone to back pain, spinal trouble and heart and circulation problems. Their great energy and pride can lead to over-strain, as they push on when they should rest. In later years there may be a risk of heart attacks, so moderation, exercise, good posture and relaxation are wise habits.</source>
        <translation>Le Lion gouverne le cœur, le dos et la colonne vertébrale&#xa0;; les personnes nées sous ce signe peuvent donc souffrir de maux de dos, de problèmes de colonne vertébrale et de troubles cardiaques et circulatoires. Leur grande énergie et leur fierté peuvent les conduire au surmenage, car elles continuent quand elles devraient se reposer. Avec l’âge peut apparaître un risque de crise cardiaque&#xa0;: modération, activité physique, bonne posture et détente sont donc de sages habitudes.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>You are practical, modest and hard-working, with a sharp and analytical mind. You notice the details that others miss, and you take pride in doing every job well. You are reliable and conscientious, always ready to be of service and to help others in practical ways. Your thinking is clear and logical, and you are skilled at solving problems and bringing order to chaos. You are tidy and well organised, with high standards. Loyal and sincere, you show your love through quiet acts of care rather than grand gestures.</source>
        <translation>Vous êtes pratique et modeste, vous ne ménagez pas vos efforts, et vous avez l’esprit aiguisé et analytique. Vous remarquez les détails qui échappent aux autres, et vous mettez un point d’honneur à bien faire chaque chose. Vous êtes fiable, vous faites les choses avec sérieux, et vous aimez rendre service et aider les autres de façon concrète. Votre pensée est claire et logique, et vous excellez à résoudre les problèmes et à mettre de l’ordre dans le chaos. Vous aimez que tout soit rangé et bien organisé, et vos exigences sont élevées. Fidèle et sincère, vous montrez votre amour par de discrètes attentions plutôt que par de grands gestes.</translation>
    </message>
    <message>
        <source>You may be overly critical of yourself and others, and your high standards can turn into fussiness or perfectionism. You tend to worry too much, especially about your health. You can be shy, reserved and slow to show your feelings, and at times you seem cold or nagging. Learning to relax and accept imperfection will bring you peace.</source>
        <translation>Vous pouvez être trop critique envers vous-même et envers les autres, et vos exigences peuvent tourner à la maniaquerie ou au perfectionnisme. Vous avez tendance à trop vous inquiéter, surtout pour votre santé. Vous pouvez être timide, rester sur la réserve et tarder à montrer vos sentiments, et il vous arrive de manquer de chaleur ou de trouver sans cesse à redire. Apprendre à vous détendre et à accepter l’imperfection vous apportera la sérénité.</translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation>3, 5</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricorne, Taureau</translation>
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
        <translation>La Vierge gouverne les intestins et le système nerveux&#xa0;; les personnes nées sous ce signe peuvent donc souffrir d’indigestion, de colite, de constipation et de troubles intestinaux. Les soucis et la tension nerveuse perturbent souvent leur digestion. Une alimentation simple et saine, des repas réguliers et du temps pour décompresser sont le meilleur des remèdes contre l’anxiété de la Vierge.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>You are charming, diplomatic and fair-minded, with a natural gift for bringing people together. You have a strong sense of justice and you always try to see both sides of any question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm tense situations with tact, warmth and grace. You have excellent taste and a love of beauty, art, music and elegant surroundings. Partnership is central to your life, and you are a considerate, romantic and devoted partner. You are sociable, intelligent and thoughtful, and others value your balanced judgement and your gentle, cooperative spirit. Your kindness and courtesy make people feel respected, and you bring a sense of grace and style to all you do.</source>
        <translation>Vous avez du charme, vous êtes diplomate et équitable, et vous avez un don naturel pour rapprocher les gens. Vous avez un sens aigu de la justice et vous cherchez toujours à voir les deux côtés d’une question. L’harmonie compte énormément pour vous, et vous savez ramener la paix en apaisant les situations tendues avec tact, chaleur et grâce. Vous avez un goût excellent et vous aimez la beauté, l’art, la musique et les cadres élégants. La vie à deux est au cœur de votre existence, et en couple, vous faites preuve d’attention, de romantisme et de dévouement. Vous êtes sociable, votre intelligence est fine et réfléchie, et les autres apprécient votre jugement équilibré et votre nature douce et coopérative. Votre gentillesse et votre courtoisie font sentir à chacun le respect que vous lui portez, et vous mettez de la grâce et du style dans tout ce que vous faites.</translation>
    </message>
    <message>
        <source>You may be indecisive, weighing up every option for so long that chances slip away. Your wish to please can make you avoid conflict at any cost, even when you should stand firm. You can be easily influenced by others and may depend too much on a partner for your happiness. At times you may be vain, superficial or lazy, and you can sulk when life is not pleasant.</source>
        <translation>Vous pouvez avoir du mal à vous décider, en pesant chaque option si longtemps que les occasions vous échappent. Votre désir de plaire peut vous pousser à éviter le conflit à tout prix, même quand vous devriez tenir bon. Vous pouvez être facilement influençable et trop compter sur votre partenaire pour votre bonheur. Il vous arrive de céder à la vanité, à la superficialité ou à la paresse, et vous pouvez bouder quand la vie n’est pas agréable.</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Verseau, Gémeaux</translation>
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
        <translation>La Balance gouverne les reins, la région lombaire et les fesses, et elle a aussi un lien étroit avec la peau. Les personnes nées sous ce signe peuvent souffrir de troubles des reins et de la vessie, de douleurs lombaires et dans le bas du dos, et de problèmes de peau comme les rougeurs et les boutons. Tout déséquilibre dans leur vie, qu’il s’agisse de nourriture riche et de sucreries ou de stress et de discorde, a tendance à se manifester d’abord par les reins ou la peau. Beaucoup d’eau, de la modération et une vie calme les gardent en bonne santé.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <source>You are intense, passionate and powerful, with deep feelings and an iron will. Once you commit yourself to a goal or a person, your determination and loyalty are unshakeable. You have sharp insight and a keen instinct for the truth, and you can see through pretence and get to the heart of any matter. You are brave and resourceful, able to face crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. You are fiercely protective of those you love, and you never forget a kindness. You have great self-control and the power to transform yourself and your surroundings. Your courage, depth and strength of purpose make you a formidable ally and a devoted friend.</source>
        <translation>Vous vivez tout avec intensité et passion, avec une grande force intérieure, des sentiments profonds et une volonté de fer. Quand vous vous engagez envers un but ou une personne, votre détermination et votre loyauté sont inébranlables. Vous avez une perspicacité aiguë et un flair infaillible pour la vérité&#xa0;: vous percez à jour les faux-semblants et allez droit au cœur de chaque question. Vous avez du courage et de la ressource, et vous êtes capable d’affronter les crises avec calme et de vous reconstruire après les revers. Votre personnalité magnétique attire les autres. Vous protégez farouchement les personnes que vous aimez, et vous n’oubliez jamais un bienfait. Vous avez une grande maîtrise de vous-même et le pouvoir de vous transformer, vous et votre entourage. Votre courage, votre profondeur et votre détermination font de vous un appui de poids, et votre amitié est à toute épreuve.</translation>
    </message>
    <message>
        <source>You may be jealous and possessive, finding it hard to trust others fully. Your strong feelings can turn into resentment, and you may hold a grudge for years or seek to get even when hurt. You can be secretive and suspicious, hiding your true thoughts while probing into the lives of others. At times you may be controlling, manipulative or stubborn, and your sharp tongue can sting badly. Your intensity may lead you to extremes, and learning to forgive and let go will bring you far greater peace of mind.</source>
        <translation>Vous pouvez être en proie à la jalousie et à la possessivité, et avoir du mal à faire pleinement confiance aux autres. Vos sentiments intenses peuvent se changer en ressentiment, et vous pouvez garder rancune pendant des années ou chercher à vous venger quand on vous blesse. Vous pouvez cultiver le secret et la méfiance, en cachant vos véritables pensées tout en fouillant dans la vie des autres. Il vous arrive de vouloir tout contrôler, de manipuler ou de vous entêter, et votre langue acérée peut blesser cruellement. Votre intensité peut vous pousser aux extrêmes&#xa0;: apprendre à pardonner et à lâcher prise vous apportera une bien plus grande sérénité.</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cancer, Poissons</translation>
    </message>
    <message>
        <source>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</source>
        <translation>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to infections of the urinary tract and bladder, and to disorders of the sexual and reproductive organs. Suppressed emotions can also affect their health, so a healthy outlet for strong feelings helps.</source>
        <translation>Le Scorpion gouverne les organes sexuels et les voies urinaires. Les personnes nées sous ce signe peuvent souffrir d’infections des voies urinaires et de la vessie, ainsi que de troubles des organes sexuels et reproducteurs. Les émotions refoulées peuvent aussi nuire à leur santé&#xa0;: donner un exutoire sain à leurs sentiments intenses les aide.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. Freedom is precious to you, and you long to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say what you think with refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. You are generous and broad-minded, tolerant of different views and always willing to give people the benefit of the doubt. You have a philosophical turn of mind and a deep interest in learning, travel, religion and the meaning of life. Your faith in the future helps you bounce back from disappointment, and you often seem to be blessed with good luck. You are sporty and love the open air. You are loyal to your ideals and you aim high, like the archer of your sign, always reaching for the next horizon and sharing your joy.</source>
        <translation>Vous êtes optimiste, vous avez le goût de l’aventure et une bonne humeur communicative, et vous croquez la vie à pleines dents. La liberté vous est précieuse, et vous rêvez d’explorer de nouveaux lieux, de nouvelles idées et de nouvelles façons de vivre. Vous êtes honnête et sans détour, et vous dites ce que vous pensez avec une franchise rafraîchissante. Votre enthousiasme et votre humour font de vous une compagnie merveilleuse. Vous avez le cœur généreux et l’esprit large, vous acceptez les opinions différentes et vous accordez volontiers aux autres le bénéfice du doute. Vous avez l’esprit philosophe et un profond intérêt pour le savoir, les voyages, la religion et le sens de la vie. Votre confiance en l’avenir vous aide à rebondir après les déceptions, et la chance semble souvent vous sourire. Vous aimez le sport et le grand air. Vous restez fidèle à vos idéaux et vous visez haut, comme l’archer de votre signe, toujours à la recherche du prochain horizon, et vous partagez votre joie avec tous.</translation>
    </message>
    <message>
        <source>You may be restless and careless, promising more than you can deliver. Your honesty can be rather tactless, and you may hurt others with blunt remarks without meaning to. You can be impatient with routine and detail, and you may dislike being tied down by responsibilities or commitments. At times you may be reckless with money or take foolish gambles, trusting too much to luck.</source>
        <translation>Vous pouvez avoir la bougeotte et manquer de rigueur, en promettant plus que vous ne pouvez tenir. Votre franchise manque parfois de tact, et vous pouvez blesser les autres par des remarques abruptes sans le vouloir. La routine et les détails vous impatientent, et vous supportez mal que des responsabilités ou des engagements vous entravent. Il vous arrive de dépenser sans compter ou de faire des paris insensés, en vous fiant trop à la chance.</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Bélier, Lion</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</source>
        <translation>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Sagittarius rules the hips, the thighs and the liver, so its natives may be prone to complaints in these areas. Their love of good food, wine and generous living can put a strain on the liver, and in later years they may have trouble with their weight. Sciatica, pain in the hips and thighs, and gout are also traditional Sagittarian complaints. Moderation at the table, regular outdoor exercise and enough rest and sleep help them stay fit, cheerful and lively into old age.</source>
        <translation>Le Sagittaire gouverne les hanches, les cuisses et le foie&#xa0;; les personnes nées sous ce signe peuvent donc souffrir de troubles dans ces parties du corps. Leur amour de la bonne chère, du vin et de la vie généreuse peut fatiguer le foie, et avec l’âge, leur poids peut devenir un souci. La sciatique, les douleurs aux hanches et aux cuisses et la goutte sont aussi des maux traditionnels du Sagittaire. De la modération à table, une activité régulière au grand air et suffisamment de repos et de sommeil les aident à garder forme, gaieté et entrain jusqu’à un âge avancé.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working, with a strong sense of duty and responsibility. You set yourself clear goals and climb steadily towards them, patient enough to wait for lasting success. You are practical and realistic, with sound judgement and a talent for organisation and management. Others trust you because you are reliable, prudent and true to your word. You have great self-control and endurance, and you can cope with difficulties that would defeat others. Beneath your serious exterior lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family and friends. You respect tradition and experience, and you often grow happier, more relaxed and more successful as you grow older.</source>
        <translation>L’ambition, la discipline et le goût de l’effort vous caractérisent, avec un sens aigu du devoir et des responsabilités. Vous vous fixez des objectifs clairs et vous avancez vers eux pas à pas, avec assez de patience pour attendre une réussite durable. Vous êtes pratique et réaliste, avec un jugement sûr et un talent pour l’organisation et la gestion. Les autres vous font confiance, car vous êtes fiable, vous agissez avec prudence et vous tenez parole. Vous avez une grande maîtrise de vous-même et une grande endurance, et vous savez surmonter des difficultés qui en décourageraient d’autres. Sous vos dehors sérieux se cachent un humour pince-sans-rire et un cœur chaleureux et fidèle, dévoué à votre famille et à vos proches. Vous respectez la tradition et l’expérience, et avec les années, vous gagnez souvent en bonheur, en sérénité et en réussite.</translation>
    </message>
    <message>
        <source>You may be too serious and reserved, finding it hard to relax and enjoy life. Your ambition can make you cold or calculating, and you may put work and status before people. You can be pessimistic and prone to gloomy moods, expecting the worst and worrying about the future. At times you are stubborn, rigid and set in your ways, suspicious of new ideas. You may be stingy with money or with praise, and you can be a harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy the journey will bring you much more happiness.</source>
        <translation>Vous pouvez prendre les choses trop au sérieux et rester sur la réserve, et avoir du mal à vous détendre et à profiter de la vie. Votre ambition peut vous donner un air froid ou calculateur, et vous risquez de faire passer le travail et le statut avant les personnes. Vous pouvez être pessimiste et sombrer dans la morosité, en vous attendant au pire et en vous inquiétant de l’avenir. Il vous arrive de faire preuve d’entêtement et de rigidité, de tenir à vos habitudes et de vous méfier des idées nouvelles. Vous pouvez être avare d’argent ou de compliments, et critiquer durement vos propres actes comme ceux des autres. Apprendre à rire, à montrer votre affection et à savourer le chemin vous apportera bien plus de bonheur.</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Taureau, Vierge</translation>
    </message>
    <message>
        <source>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</source>
        <translation>Elvis Presley, Martin Luther King, David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <source>Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.</source>
        <translation>Le Capricorne gouverne les genoux, les articulations, les os, la peau et les dents. Les personnes nées sous ce signe peuvent souffrir de rhumatismes, d’arthrite et d’articulations raides ou douloureuses, ainsi que de blessures au genou, de problèmes dentaires et de peau sèche. La chaleur et une activité physique douce les aident à garder leur souplesse.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <source>You are original, independent and forward-looking, with a mind full of new and inventive ideas. You are a true individualist who follows your own path and is not afraid to be different. You are friendly and sociable, and you have a wide circle of friends from every background. You care deeply about humanity and the common good, and you are drawn to causes that can make the world a fairer and better place. You are tolerant and open-minded, and you judge people by what they are, not by their status. Your intelligence is sharp and logical, and you have a gift for science, technology and invention. You are loyal and honest as a friend, and you value truth and freedom above all. You are idealistic yet practical enough to turn your vision into reality.</source>
        <translation>Vous avez l’esprit original et indépendant, le regard tourné vers l’avenir et la tête pleine d’idées neuves et inventives. Vous suivez votre propre chemin, en véritable esprit libre, sans craindre de vous distinguer. Vous êtes aimable et sociable, et vous avez un large cercle de relations de tous horizons. Le sort de l’humanité et le bien commun vous tiennent à cœur, et les causes qui peuvent rendre le monde plus juste et meilleur vous attirent. Vous faites preuve de tolérance et d’ouverture d’esprit, et vous jugez les gens sur ce qu’ils sont, non sur leur statut. Votre intelligence est vive et logique, et vous avez un don pour les sciences, la technique et l’invention. En amitié, vous êtes fidèle et honnête, et vous placez la vérité et la liberté au-dessus de tout. Vous êtes idéaliste, mais assez pragmatique pour faire de votre vision une réalité.</translation>
    </message>
    <message>
        <source>You may be detached and aloof, keeping people at arm&apos;s length and finding it hard to express your deeper feelings. Your independence can turn into stubbornness, and once you hold an opinion you may refuse to consider any other view. You can be unpredictable and contrary, rebelling simply for the sake of it or doing the opposite of what is expected. At times you seem rather cold, tactless or eccentric, more interested in ideas and causes than in the people close to you. You may resent any limit on your freedom. Learning to open your heart and to share your feelings as freely as you share your ideas will bring you closer to the people who love you.</source>
        <translation>Vous pouvez garder vos distances et tenir les gens à l’écart, et avoir du mal à exprimer vos sentiments les plus profonds. Votre indépendance peut tourner à l’entêtement, et une fois votre opinion faite, vous refusez parfois d’envisager tout autre point de vue. Vous pouvez être imprévisible et avoir l’esprit de contradiction, en vous rebellant pour le plaisir ou en faisant le contraire de ce qu’on attend de vous. Vous semblez parfois manquer de chaleur et de tact, ou cultiver l’excentricité, en portant plus d’intérêt aux idées et aux causes qu’à vos proches. Vous supportez mal la moindre limite à votre liberté. Apprendre à ouvrir votre cœur et à partager vos sentiments aussi librement que vos idées vous rapprochera des personnes qui vous aiment.</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in the calves and varicose veins. Later in life there may be a tendency towards hardening of the arteries, as well as anaemia and low blood pressure. Regular walks help.</source>
        <translation>Le Verseau gouverne la circulation, les tibias, les mollets et les chevilles. Les personnes nées sous ce signe peuvent souffrir d’une mauvaise circulation, de mains et de pieds froids, de chevilles enflées ou foulées, de crampes dans les mollets et de varices. Plus tard dans la vie peut apparaître une tendance au durcissement des artères, ainsi qu’à l’anémie et à l’hypotension. Des marches régulières leur font du bien.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
    <message>
        <source>You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive soul. You feel the joys and sorrows of others as if they were your own, and you are always ready to help anyone who is in need. You are kind, tolerant and forgiving, and you rarely judge people harshly. Your rich imagination and artistic gifts can find expression in music, poetry, painting, dance or drama. You are spiritual and romantic, with a dreamy quality that others find enchanting. You are adaptable and easy-going, and you can flow gracefully with life&apos;s changes and surprises. Your selfless devotion and quiet understanding make you a loving partner and a true friend to all who know you.</source>
        <translation>Vous avez une grande compassion, une imagination fertile et une intuition profonde, avec une nature douce et sensible. Vous ressentez les joies et les peines des autres comme si c’étaient les vôtres, et vous êtes toujours là pour aider quiconque est dans le besoin. La bonté, la tolérance et l’indulgence vous sont naturelles, et vous jugez rarement les autres avec sévérité. Votre riche imagination et vos dons artistiques peuvent s’exprimer dans la musique, la poésie, la peinture, la danse ou le théâtre. Vous avez une âme spirituelle et romantique, et un côté rêveur que les autres trouvent enchanteur. Vous êtes adaptable et facile à vivre, et vous savez suivre avec grâce les changements et les surprises de la vie. Votre dévouement désintéressé et votre compréhension silencieuse font de vous une présence aimante dans le couple et un soutien sincère pour tout votre entourage.</translation>
    </message>
    <message>
        <source>You may be over-sensitive and very easily hurt, retreating into a world of dreams when life becomes too harsh. You can be indecisive and vague, drifting along without a clear direction. Your kindness may make you a soft touch, and others can take advantage of your good nature. At times you may be secretive, moody or self-pitying, and you may try to escape from problems instead of facing them directly and honestly.</source>
        <translation>Vous pouvez être hypersensible, au point qu’un rien vous blesse, et vous réfugier dans un monde de rêves quand la vie devient trop dure. Vous pouvez manquer de décision et de clarté, et vous laisser porter par le courant sans direction précise. Votre gentillesse peut faire de vous une proie facile, et certains risquent d’abuser de votre bon cœur. Il vous arrive de cultiver le secret, d’avoir des sautes d’humeur ou de vous apitoyer sur votre sort, et de chercher à fuir les problèmes au lieu de les affronter directement et honnêtement.</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert d’eau</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</source>
        <translation>Albert Einstein, Elizabeth Taylor, Mikhaïl Gorbatchev, Michael Caine, Alexander Graham Bell</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Pisces rules the feet and the mucous membranes, so its natives may be prone to foot aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, warm dry feet and enough rest help keep Pisces well.</source>
        <translation>Les Poissons gouvernent les pieds et les muqueuses&#xa0;; les personnes nées sous ce signe peuvent donc souffrir de douleurs aux pieds, de cors, d’oignons et de pieds froids. Elles s’enrhument facilement et peuvent souffrir de sinusites et de catarrhe. La rétention d’eau et les gonflements sont aussi fréquents. Des chaussures confortables, des pieds au chaud et au sec et suffisamment de repos aident les Poissons à rester en bonne santé.</translation>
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
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3 time</source>
        <extracomment>A birth&apos;s date, time and zone: &quot;March 20, 1980 at 14:00, Berlin time&quot;.</extracomment>
        <translation>%1 à %2, heure de %3</translation>
    </message>
    <message>
        <source>%1, %2 time</source>
        <extracomment>A birth&apos;s date and zone, the time not known: &quot;March 20, 1980, Berlin time&quot;.</extracomment>
        <translation>%1, heure de %2</translation>
    </message>
    <message>
        <source>The Sun had entered %1 %2 before the birth, on %3 at %4.</source>
        <extracomment>%1 the reading&apos;s sign, %2 how long before the birth, %3 the day, %4 the time.</extracomment>
        <translation>Le Soleil était entré en %1 %2 avant la naissance, le %3 à %4.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, in %1; born before %3, your Sun was still in %4. A time of birth settles it.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the time of the change, %3 that time alone, %4 the sign before.</extracomment>
        <translation>Ce jour-là, le Soleil est entré en %1 à %2. La lecture prend le Soleil à midi, en %1&#xa0;; si votre naissance a eu lieu avant %3, votre Soleil était encore en %4. L’heure de naissance permet de trancher.</translation>
    </message>
    <message>
        <source>The Sun had already entered %1 the day before, on %2 at %3.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the day before the birth, %3 the time.</extracomment>
        <translation>Le Soleil était déjà entré en %1 la veille, le %2 à %3.</translation>
    </message>
    <message>
        <source>The Sun was still in %1: it entered %2 %3 after the birth, on %4 at %5.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the next sign, %3 how long after the birth, %4 the day, %5 the time.</extracomment>
        <translation>Le Soleil était encore en %1&#xa0;: il est entré en %2 %3 après la naissance, le %4 à %5.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, still in %3; born after %4, your Sun was in %1. A time of birth settles it.</source>
        <extracomment>%1 the next sign, %2 the time of the change, %3 the reading&apos;s sign, %4 that time alone.</extracomment>
        <translation>Ce jour-là, le Soleil est entré en %1 à %2. La lecture prend le Soleil à midi, encore en %3&#xa0;; si votre naissance a eu lieu après %4, votre Soleil était en %1. L’heure de naissance permet de trancher.</translation>
    </message>
    <message>
        <source>The Sun had not yet entered %1: it did so the day after, on %2 at %3.</source>
        <extracomment>%1 the next sign, %2 the day after the birth, %3 the time.</extracomment>
        <translation>Le Soleil n’était pas encore entré en %1&#xa0;: il l’a fait le lendemain, le %2 à %3.</translation>
    </message>
    <message>
        <source>At %1 the Sun stood in %2, at longitude %3°%4&apos;.</source>
        <extracomment>%1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the Sun&apos;s ecliptic longitude in degrees and minutes of arc.</extracomment>
        <translation>Au moment de la naissance, %1, le Soleil était en %2, à %3°%4&apos; de longitude.</translation>
    </message>
</context>
<context>
    <name>SunSign</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Born on the cusp of %1 and %2: signs change around this day.</source>
        <translation>Naissance sur la cuspide %1-%2&#xa0;: le signe change autour de cette date.</translation>
    </message>
    <message>
        <source>This reading is not medical advice. Lasting or serious complaints belong with a doctor.</source>
        <translation>Cette lecture ne remplace pas un avis médical. En cas de troubles persistants ou graves, consultez un médecin.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez indiquer un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez indiquer un jour ou un mois valide&#xa0;!</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it changed while it was being saved</source>
        <translation>il a été modifié pendant l’enregistrement</translation>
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
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travaillez de chez vous&#xa0;: lancez votre activité sur Internet et gagnez de l’argent en ligne avec ce logiciel, entièrement à votre marque.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Retrouvez-nous sur %1</translation>
    </message>
    <message>
        <source>QV Zelvane brings astrology and homeopathy together: it pairs the sun sign under which a person was born with the health tendencies astrology gives that sign, and with the tissue salt that tradition associates with them. Copyright Larkspire Softwares. All rights reserved.</source>
        <translation>QV Zelvane réunit l’astrologie et l’homéopathie&#xa0;: il rapproche le signe solaire sous lequel une personne est née des tendances de santé que l’astrologie prête à ce signe, et du sel de Schüssler que la tradition y associe. Copyright Larkspire Softwares. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visiter %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un proche</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Nom de votre proche</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>Adresse e-mail de votre proche</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recommander &amp;maintenant</translation>
    </message>
    <message>
        <source>Refer a friend now</source>
        <translation>Recommander maintenant à un proche</translation>
    </message>
    <message>
        <source>Download Larkspire Softwares</source>
        <translation>Logiciels Larkspire à télécharger</translation>
    </message>
    <message>
        <source>If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire Softwares. We make a wide range of software on astrology, psychic readings, tarot, numerology and the occult: horoscopes, compatibility reports, card readings, the meaning of names and numbers and much more. Every one of them is simple to use and gives you detailed, personal readings right on your own computer in seconds. Do try them and find out what they reveal for you. And if you like them as much as this one, please share them with your friends and family, so that they can enjoy them too. Thank you for your support!</source>
        <translation>Si vous avez aimé QV Zelvane, vous apprécierez sûrement les autres programmes de Larkspire Softwares. Astrologie, voyance, tarot, numérologie, ésotérisme&#xa0;: horoscopes, compatibilité, tirages de cartes, sens des prénoms et des nombres, et bien plus encore. Tous sont simples à utiliser et vous donnent en quelques secondes des lectures détaillées et personnelles, sur votre propre ordinateur. Essayez-les et découvrez ce qu’ils vous révèlent&#xa0;! Et s’ils vous plaisent, faites-les découvrir à vos proches. Merci de votre soutien&#xa0;!</translation>
    </message>
    <message>
        <source>Click Here To Visit Larkspire Softwares</source>
        <translation>Visitez Larkspire Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No Recent Readings</source>
        <translation>Aucune lecture récente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Open a Zelvane Reading</source>
        <translation>Ouvrir une lecture Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading (%1)</source>
        <translation>Lecture Zelvane (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Tous les fichiers (%1)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a Zelvane reading: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert comme lecture Zelvane&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The saved text of &quot;%1&quot; could not be read: %2. The reading of its birth details is shown instead.</source>
        <translation>Le texte enregistré de «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: %2. La lecture établie d’après ses données de naissance s’affiche à la place.</translation>
    </message>
    <message>
        <source>%1 sign</source>
        <translation>Signe %1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>&amp;Get My Zelvane Reading</source>
        <translation>&amp;Découvrir ma lecture Zelvane</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Signe solaire</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problèmes de santé</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remède homéopathique</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Reading...</source>
        <translation>&amp;Ouvrir une lecture...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir une lecture ré&amp;cente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Taille normale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>Zelvane brings astrology and homeopathy together. Enter your date of birth below to learn which health tendencies astrology gives your sun sign, and the tissue salt that tradition associates with them.</source>
        <translation>Zelvane réunit l’astrologie et l’homéopathie. Indiquez votre date de naissance ci-dessous pour découvrir les tendances de santé que l’astrologie prête à votre signe solaire, et le sel de Schüssler que la tradition y associe.</translation>
    </message>
    <message>
        <source>The time and place of birth saved in &quot;%1&quot; could not be used: %2. The reading is for the day of birth at noon, in this computer&apos;s time zone.</source>
        <translation>L’heure et le lieu de naissance enregistrés dans «&#xa0;%1&#xa0;» n’ont pas pu être utilisés&#xa0;: %2. La lecture vaut pour le jour de naissance à midi, dans le fuseau horaire de cet ordinateur.</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>Heure de naissance</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Time of birth</source>
        <translation>Heure de naissance</translation>
    </message>
    <message>
        <source>Hours and minutes on a 24-hour clock, such as 14:30; empty when not known</source>
        <translation>Heures et minutes au format 24&#xa0;heures, par exemple 14:30&#xa0;; vide si elle n’est pas connue</translation>
    </message>
    <message>
        <source>hh:mm, if known</source>
        <extracomment>Shown in the empty time field: the form of a time, and that it may stay empty.</extracomment>
        <translation>hh:mm, si connue</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>The time zone of the birth: type a city such as Paris or Tokyo, or keep this computer&apos;s</source>
        <translation>Le fuseau horaire de la naissance&#xa0;: tapez une ville comme Paris ou Tokyo, ou gardez celui de cet ordinateur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place this computer knows a time zone for. Please choose the place of birth from the list, or keep this computer&apos;s time zone.</source>
        <translation>Cet ordinateur ne connaît aucun fuseau horaire pour «&#xa0;%1&#xa0;». Veuillez choisir le lieu de naissance dans la liste, ou garder le fuseau horaire de cet ordinateur.</translation>
    </message>
    <message>
        <source>The reading of %1: sun sign %2, remedy %3.</source>
        <translation>La lecture de %1&#xa0;: signe solaire %2, remède %3.</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Zelvane reading</source>
        <translation>Lecture Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading - %1</source>
        <translation>Lecture Zelvane – %1</translation>
    </message>
    <message>
        <source>The reading could not be printed: the print job did not start.</source>
        <translation>La lecture n’a pas pu être imprimée&#xa0;: le travail d’impression n’a pas démarré.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the print job did not start.</source>
        <translation>La lecture n’a pas pu être imprimée sur «&#xa0;%1&#xa0;»&#xa0;: le travail d’impression n’a pas démarré.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this reading?</source>
        <translation>Voulez-vous enregistrer les modifications apportées à cette lecture&#xa0;?</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Enregistrer le résultat de votre signe du zodiaque...</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Format RTF</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>le PDF n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;: %2</source>
        <translation>La lecture n’a pas pu être enregistrée dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>Le programme est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be handed to the copy of QV Zelvane that is already running, so it was not opened.</source>
        <translation>Le fichier de lecture «&#xa0;%1&#xa0;» n’a pas pu être transmis à QV Zelvane, déjà en cours d’exécution&#xa0;; il n’a donc pas été ouvert.</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There may be an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre proche</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre proche</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre proche.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre proche.</translation>
    </message>
</context>
</TS>
