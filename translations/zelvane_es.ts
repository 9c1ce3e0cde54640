<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Birth</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A time on a day: %1 the time (&quot;02:30&quot;), %2 the date (&quot;March 26, 2023&quot;).</extracomment>
        <translation>%1 del %2</translation>
    </message>
    <message>
        <source>Please enter the time of birth as hours and minutes, such as 14:30, or leave it empty if it is not known.</source>
        <translation>Escribe la hora de nacimiento en horas y minutos, por ejemplo 14:30, o deja el campo vacío si no la sabes.</translation>
    </message>
    <message>
        <source>%1 is not a time zone this computer knows. Please choose the place of birth from the list.</source>
        <translation>%1 no es una zona horaria que este equipo conozca. Elige el lugar de nacimiento de la lista.</translation>
    </message>
    <message>
        <source>%1 did not exist in %2: the clocks were put forward there from %3 to %4. Please check the time and place of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.</extracomment>
        <translation>Las %1 no existieron en %2: allí se adelantaron los relojes de las %3 a las %4. Revisa la hora y el lugar de nacimiento.</translation>
    </message>
    <message>
        <source>%1 came twice in %2, at UTC%3 and then at UTC%4, when the clocks were put back. Please give the time with its offset: %5 for the first, %6 for the second.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and %6 the time written with each.</extracomment>
        <translation>Las %1 se dieron dos veces en %2, primero en UTC%3 y luego en UTC%4, al atrasarse los relojes. Escribe la hora con su desfase: %5 para la primera, %6 para la segunda.</translation>
    </message>
    <message>
        <source>At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please check the time of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.</extracomment>
        <translation>A las %1, los relojes de %2 marcaban UTC%3, no UTC%4. Revisa la hora de nacimiento.</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>A birth date: %1 is the month&apos;s name, %2 the day, %3 the year.</extracomment>
        <translation>%2 de %1 de %3</translation>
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
        <translation>la zona horaria que indica TZ, %1, no se conoce aquí: las horas se dan en UTC</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>you</source>
        <translation>ti</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Muestra la versión del programa y termina.</translation>
    </message>
    <message>
        <source>Print the reading for a birth date as plain text and end.</source>
        <translation>Muestra la lectura de una fecha de nacimiento como texto sin formato y termina.</translation>
    </message>
    <message>
        <source>The name the printed reading is for.</source>
        <translation>El nombre de la persona para quien es la lectura.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Print the text of a saved reading as plain text and end.</source>
        <translation>Muestra el texto de una lectura guardada como texto sin formato y termina.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A sun-sign reading with its tissue-salt remedy.</source>
        <translation>Una lectura del signo solar con su sal de Schüssler.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Una lectura guardada (.zod) para abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>the reading could not be written to standard output</source>
        <translation>no se pudo escribir la lectura en la salida estándar</translation>
    </message>
    <message>
        <source>%1 is not a Zelvane reading: %2</source>
        <translation>%1 no es una lectura Zelvane: %2</translation>
    </message>
    <message>
        <source>the saved text of %1 could not be read (%2); the reading of its birth details follows</source>
        <translation>no se pudo leer el texto guardado de %1 (%2); a continuación, la lectura según sus datos de nacimiento</translation>
    </message>
    <message>
        <source>the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3</source>
        <translation>la fecha de nacimiento debe tener la forma AAAA-MM-DD, del %1-01-01 al %2-12-31: %3</translation>
    </message>
    <message>
        <source>--text prints one saved reading; it takes no other reading, name or file.</source>
        <translation>--text muestra una lectura guardada; no admite otra lectura, nombre ni archivo.</translation>
    </message>
    <message>
        <source>--reading prints a reading; it opens no file.</source>
        <translation>--reading muestra una lectura; no abre ningún archivo.</translation>
    </message>
    <message>
        <source>--name goes with --reading.</source>
        <translation>--name solo se usa junto con --reading.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo de lectura a la vez.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está cerrada</translation>
    </message>
    <message>
        <source>the help could not be written to standard output</source>
        <translation>no se pudo escribir la ayuda en la salida estándar</translation>
    </message>
    <message>
        <source>the version could not be written to standard output</source>
        <translation>no se pudo escribir la versión en la salida estándar</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>AREA/CITY</source>
        <translation>REGIÓN/CIUDAD</translation>
    </message>
    <message>
        <source>Print the moments the Sun enters each sign in a year (%1 to %2) and end.</source>
        <translation>Muestra en qué momento entra el Sol en cada signo durante un año (de %1 a %2) y termina.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>AÑO</translation>
    </message>
    <message>
        <source>the year must be a number from %1 to %2: %3</source>
        <translation>el año debe ser un número de %1 a %2: %3</translation>
    </message>
    <message>
        <source>the moments could not be written to standard output</source>
        <translation>no se pudieron escribir los momentos en la salida estándar</translation>
    </message>
    <message>
        <source>the time of birth must be HH:MM, from 00:00 to 23:59: %1</source>
        <translation>la hora de nacimiento debe tener la forma HH:MM, de 00:00 a 23:59: %1</translation>
    </message>
    <message>
        <source>unknown time zone: %1</source>
        <translation>zona horaria desconocida: %1</translation>
    </message>
    <message>
        <source>--ingresses prints the Sun&apos;s moments of one year; it takes no reading, name, time or file.</source>
        <translation>--ingresses muestra los momentos en que el Sol cambia de signo en un año; no admite lectura, nombre, hora ni archivo.</translation>
    </message>
    <message>
        <source>--time goes with --reading.</source>
        <translation>--time solo se usa junto con --reading.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Joins the parts of an error message: the program&apos;s name and the message (&quot;zelvane: the year must be...&quot;), or what failed and why (&quot;the reading could not be written to standard output: it is closed&quot;). French puts a no-break space before the colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With --reading: the time of birth; the reading&apos;s sign is the Sun&apos;s then (without it, the Sun&apos;s at noon), and the reading says where the Sun stood. A time the clocks showed twice takes its offset: 02:30+02:00.</source>
        <translation>Con --reading: la hora de nacimiento; el signo de la lectura es el del Sol a esa hora (sin ella, el del Sol a mediodía), y la lectura dice dónde estaba el Sol. Una hora que se dio dos veces lleva su desfase: 02:30+02:00.</translation>
    </message>
    <message>
        <source>With --reading: the time zone of the birth, as the time-zone database names it; the computer&apos;s by default.</source>
        <translation>Con --reading: la zona horaria del nacimiento, con su nombre en la base de datos de zonas horarias; por omisión, la del equipo.</translation>
    </message>
    <message>
        <source>the time and place of birth saved in %1 could not be used (%2); the reading is for the day at noon</source>
        <translation>no se pudieron usar la hora y el lugar de nacimiento guardados en %1 (%2); la lectura es para el día a mediodía</translation>
    </message>
    <message>
        <source>--zone goes with --reading.</source>
        <translation>--zone solo se usa junto con --reading.</translation>
    </message>
</context>
<context>
    <name>PlaceBox</name>
    <message>
        <source>This computer&apos;s time zone</source>
        <translation>Zona horaria de este equipo</translation>
    </message>
</context>
<context>
    <name>PrinterState</name>
    <message>
        <source>The printer &quot;%1&quot; could not be found, so the reading may not have been printed.</source>
        <translation>No se encontró la impresora «%1», así que puede que la lectura no se haya impreso.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs.</source>
        <translation>No se pudo imprimir la lectura en «%1»: la impresora no acepta trabajos de impresión.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs (%2).</source>
        <translation>No se pudo imprimir la lectura en «%1»: la impresora no acepta trabajos de impresión (%2).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped (%2). The reading waits there until the printer is started again.</source>
        <translation>La impresora «%1» se ha detenido (%2). La lectura quedará en espera hasta que la impresora vuelva a funcionar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The reading waits there until the printer is resumed.</source>
        <translation>La impresora «%1» está en pausa. La lectura quedará en espera hasta que se reanude la impresora.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2). The reading waits there until the printer is resumed.</source>
        <translation>La impresora «%1» está en pausa (%2). La lectura quedará en espera hasta que se reanude la impresora.</translation>
    </message>
    <message>
        <source>The print service is not running, so no printer can be found. Do you want to save the reading as a PDF file instead?</source>
        <translation>El servicio de impresión no está en funcionamiento, así que no se encuentra ninguna impresora. ¿Quieres guardar la lectura como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>The print service is not answering, so the reading cannot be printed now. Do you want to save it as a PDF file instead?</source>
        <translation>El servicio de impresión no responde, así que la lectura no se puede imprimir ahora. ¿Quieres guardarla como archivo PDF en su lugar?</translation>
    </message>
    <message>
        <source>The reading was handed to the printer &quot;%1&quot;, but the print service did not answer when asked whether it prints.</source>
        <translation>La lectura se entregó a la impresora «%1», pero el servicio de impresión no respondió cuando se le preguntó si se imprime.</translation>
    </message>
    <message>
        <source>The print service stopped after the reading was handed to the printer &quot;%1&quot;, so it may not have been printed.</source>
        <translation>El servicio de impresión se detuvo después de entregar la lectura a la impresora «%1», así que puede que no se haya impreso.</translation>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Personaliza este programa con la marca de tu sitio web: más fidelidad y más visitas. Pon aquí el nombre y el enlace de tu sitio. Más detalles en «Ayuda».</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Haz clic aquí para saber más sobre la marca compartida.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa: monta tu propia empresa en Internet y gana dinero en línea con este programa, con la marca de tu sitio web. Haz clic aquí para más detalles.</translation>
    </message>
    <message>
        <source>Visit %1, the most popular online astrology discussion board and the best astrology resource</source>
        <translation>Visita %1, el foro de astrología en línea más popular y el mejor recurso astrológico</translation>
    </message>
    <message>
        <source>Programs like this can only be made and maintained with our users&apos; support. The best support is to visit our discussion board %1 regularly and to take part in its discussions and other activities.</source>
        <translation>Programas como este solo pueden crearse y mantenerse con el apoyo de sus usuarios. La mejor ayuda es visitar a menudo nuestro foro %1 y participar en sus debates y actividades.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and other activities. We cannot support and maintain our programs unless our users visit our board %1.</source>
        <translation>Visita %1 con regularidad y participa en sus debates y actividades. Sin las visitas de nuestros usuarios a %1 no podemos mantener nuestros programas.</translation>
    </message>
    <message>
        <source>%1 is a free online forum for all things esoteric. Visiting %1 often helps us develop and maintain this program.</source>
        <translation>%1 es un foro gratuito en línea sobre todo lo esotérico. Cada visita a %1 nos ayuda a desarrollar y mantener este programa.</translation>
    </message>
    <message>
        <source>Our board %1 needs your help! Just visit %1 regularly and join its discussions and activities. It helps us maintain our programs and develop many more.</source>
        <translation>¡Nuestro foro %1 necesita tu ayuda! Visita %1 con regularidad y únete a sus debates y actividades. Así podremos mantener nuestros programas y crear muchos más.</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>&quot;%1&quot; is read-only and cannot be replaced. Choose another name.</source>
        <translation>«%1» es de solo lectura y no se puede reemplazar. Elige otro nombre.</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Zelvane reading for %1, born %2</source>
        <translation>Lectura Zelvane para %1, fecha de nacimiento: %2</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Características del signo solar</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remedio homeopático asociado</translation>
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
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Cualidad</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Personajes famosos</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemas de salud</translation>
    </message>
    <message>
        <source>Homeopathy Medicine Name</source>
        <translation>Nombre del remedio homeopático</translation>
    </message>
    <message>
        <source>Latin Name</source>
        <translation>Nombre latino</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>Nombre en español</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Nombre común</translation>
    </message>
    <message>
        <source>Side Effects</source>
        <translation>Efectos secundarios</translation>
    </message>
    <message>
        <source>Traditionally used for:</source>
        <translation>Usos tradicionales:</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>it holds no birth details at its end</source>
        <translation>no contiene datos de nacimiento al final</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>its birth month is not one of the twelve month names</source>
        <translation>su mes de nacimiento no es ninguno de los doce meses</translation>
    </message>
    <message>
        <source>its birth day is not a day from 1 to 31</source>
        <translation>su día de nacimiento no es un día del 1 al 31</translation>
    </message>
    <message>
        <source>its birth year is not a year from %1 to %2</source>
        <translation>su año de nacimiento no está entre %1 y %2</translation>
    </message>
    <message>
        <source>it holds no name</source>
        <translation>no contiene ningún nombre</translation>
    </message>
    <message>
        <source>its birth date, %1 %2, %3, does not exist</source>
        <translation>su fecha de nacimiento, el %2 de %1 de %3, no existe</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>it became shorter while it was being read</source>
        <translation>se acortó mientras se leía</translation>
    </message>
    <message>
        <source>its time of birth, %1, is not a time</source>
        <translation>su hora de nacimiento, %1, no es una hora</translation>
    </message>
    <message>
        <source>its place of birth, %1, is not a time zone this computer knows</source>
        <translation>su lugar de nacimiento, %1, no es una zona horaria que este equipo conozca</translation>
    </message>
</context>
<context>
    <name>RemedyTable</name>
    <message>
        <source>Iron Phosphate</source>
        <translation>Fosfato de hierro</translation>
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
        <translation>Fiebre<byte value="xd"/>
Anemia<byte value="xd"/>
Inflamaciones<byte value="xd"/>
Fatiga<byte value="xd"/>
Dolor en el pecho<byte value="xd"/>
Laringitis<byte value="xd"/>
Sangrado de nariz</translation>
    </message>
    <message>
        <source>Calcium Phosphate</source>
        <translation>Fosfato de calcio</translation>
    </message>
    <message>
        <source>Lime Water, Phosphoric Acid</source>
        <translation>Agua de cal, ácido fosfórico</translation>
    </message>
    <message>
        <source>Sulphate of Sodium-Glauber&apos;s Salt</source>
        <translation>Sulfato de sodio (sal de Glauber)</translation>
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
        <translation>Problemas de hígado<byte value="xd"/>
Meningitis espinal<byte value="xd"/>
Lesiones en la cabeza<byte value="xd"/>
Problemas de salud mental<byte value="xd"/>
Verrugas<byte value="xd"/>
Gota crónica</translation>
    </message>
    <message>
        <source>Chloride of Potassium</source>
        <translation>Cloruro de potasio</translation>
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
        <translation>Otitis catarral<byte value="xd"/>
Ganglios inflamados<byte value="xd"/>
Flemas blancas<byte value="xd"/>
Bursitis<byte value="xd"/>
Mejilla hinchada<byte value="xd"/>
Amigdalitis<byte value="xd"/>
Hemorroides</translation>
    </message>
    <message>
        <source>Natrum Mur</source>
        <translation>Cloruro de sodio</translation>
    </message>
    <message>
        <source>Sodium Chloride</source>
        <translation>Sal común</translation>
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
        <translation>Irritabilidad<byte value="xd"/>
Susceptibilidad<byte value="xd"/>
Enfermedad crónica<byte value="xd"/>
Fiebre<byte value="xd"/>
Anemia<byte value="xd"/>
Debilidad a primera hora de la mañana<byte value="xd"/>
Hipertiroidismo<byte value="xd"/>
Bocio<byte value="xd"/>
Diabetes</translation>
    </message>
    <message>
        <source>Sodium Phosphate</source>
        <translation>Fosfato de sodio</translation>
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
        <translation>Exceso de ácido láctico<byte value="xd"/>
Acidez<byte value="xd"/>
Vómitos ácidos<byte value="xd"/>
Inflamación de garganta<byte value="xd"/>
Flatulencia<byte value="xd"/>
Cólicos<byte value="xd"/>
Ictericia<byte value="xd"/>
Reumatismo</translation>
    </message>
    <message>
        <source>Silicic Oxide</source>
        <translation>Dióxido de silicio</translation>
    </message>
    <message>
        <source>Flint</source>
        <translation>Pedernal</translation>
    </message>
    <message>
        <source>Fluoride of Lime</source>
        <translation>Fluoruro de calcio</translation>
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
        <translation>Ganglios endurecidos<byte value="xd"/>
Varices<byte value="xd"/>
Bocio<byte value="xd"/>
Sífilis<byte value="xd"/>
Cataratas<byte value="xd"/>
Necrosis<byte value="xd"/>
Tuberculosis<byte value="xd"/>
Lumbago crónico</translation>
    </message>
    <message>
        <source>Sulphate of Lime / Plaster of Paris</source>
        <translation>Sulfato de calcio (yeso)</translation>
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
        <translation>Eccema<byte value="xd"/>
Ganglios inflamados<byte value="xd"/>
Miomas<byte value="xd"/>
Tumores quísticos<byte value="xd"/>
Secreciones mucosas espesas y grumosas<byte value="xd"/>
Ardor en las plantas de los pies</translation>
    </message>
    <message>
        <source>Phosphate of Magnesia</source>
        <translation>Fosfato de magnesio</translation>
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
        <translation>Espasmos<byte value="xd"/>
Dolores neurálgicos<byte value="xd"/>
Bocio<byte value="xd"/>
Vértigo<byte value="xd"/>
Insomnio por indigestión<byte value="xd"/>
Dolor de muelas<byte value="xd"/>
Tendencia a sentir frío</translation>
    </message>
    <message>
        <source>Phosphate of Potassium</source>
        <translation>Fosfato de potasio</translation>
    </message>
    <message>
        <source>Kali Phos</source>
        <translation>Kali Phos</translation>
    </message>
    <message>
        <source>Potassium Sulphate</source>
        <translation>Sulfato de potasio</translation>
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
        <translation>Inflamación<byte value="xd"/>
Dolores de cabeza reumáticos<byte value="xd"/>
Caspa<byte value="xd"/>
Eccema</translation>
    </message>
    <message>
        <source>Homeopathy holds that its remedies seldom have side effects, and regards a passing aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or last belong with a doctor.</source>
        <translation>Según la homeopatía, sus remedios apenas tienen efectos secundarios, y un empeoramiento pasajero indica que el remedio actúa. Si los síntomas empeoran o persisten, consulta a un médico.</translation>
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
        <translation>Síndrome del túnel carpiano<byte value="xd"/>
Artrosis<byte value="xd"/>
Osteoporosis<byte value="xd"/>
Dolor de espalda<byte value="xd"/>
Insomnio<byte value="xd"/>
Alergias<byte value="xd"/>
Niños anémicos, irritables y de carnes flojas<byte value="xd"/>
Dolor de cabeza</translation>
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
        <translation>Debilidad<byte value="xd"/>
Sudoración<byte value="xd"/>
Sensibilidad al frío<byte value="xd"/>
Nerviosismo<byte value="xd"/>
Inquietud<byte value="xd"/>
Desasosiego<byte value="xd"/>
Absceso<byte value="xd"/>
Convulsiones<byte value="xd"/>
Dolores de cabeza crónicos<byte value="xd"/>
Fístula</translation>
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
        <translation>Problemas nerviosos<byte value="xd"/>
Postración<byte value="xd"/>
Debilidad<byte value="xd"/>
Fatiga<byte value="xd"/>
Depresión<byte value="xd"/>
Gangrena<byte value="xd"/>
Tumor maligno<byte value="xd"/>
Ansiedad<byte value="xd"/>
Vista débil<byte value="xd"/>
Mal aliento<byte value="xd"/>
Diarrea</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which already exists.
Do you want to replace &quot;%2&quot;?</source>
        <translation>%1 es un enlace a «%2», que ya existe.
¿Quieres reemplazar «%2»?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>it is not RTF</source>
        <translation>no es RTF</translation>
    </message>
    <message>
        <source>it goes on after its last group is closed</source>
        <translation>continúa después de cerrarse su último grupo</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 groups</source>
        <translation>tiene grupos anidados en más de %1 niveles</translation>
    </message>
    <message>
        <source>it ends before all its groups are closed</source>
        <translation>termina antes de cerrarse todos sus grupos</translation>
    </message>
    <message>
        <source>it could fill more than %1 pages</source>
        <translation>podría ocupar más de %1 páginas</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>sus enlaces simbólicos forman un bucle</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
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
        <translation>es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>es %1, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, %2, not a regular file</source>
        <translation>es un enlace a «%1», %2, no un archivo normal</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, you step forward and act, and you love to be the first to try something new. You are direct and honest, and people always know where they stand with you. Challenges excite rather than frighten you, and your confidence and drive can lift a whole group into action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce back from setbacks faster than almost anyone. Your enthusiasm is infectious and your optimism carries you through hard times. You are independent, dynamic and adventurous, a natural leader who thrives on competition and fresh starts. Friends value your warmth and readiness to defend the underdog.</source>
        <translation>Llevas el espíritu pionero en la sangre y rebosas energía, valor y entusiasmo. Donde otros dudan, tú das un paso al frente y actúas, y nada te gusta más que probar algo nuevo antes que nadie. Hablas claro y con sinceridad, y la gente siempre sabe a qué atenerse contigo. Los retos te estimulan en lugar de asustarte, y tu seguridad y tu empuje pueden poner en marcha a todo un grupo. Tienes un corazón generoso y perdonas enseguida, casi nunca guardas rencor y te repones de los reveses más rápido que casi nadie. Tu entusiasmo es contagioso y tu optimismo te sostiene en los momentos difíciles. Eres independiente, derrochas dinamismo y te encanta la aventura; te sale liderar de forma natural, y disfrutas con la competencia y con cada nuevo comienzo. Tus amistades valoran tu calidez y tu disposición a defender al más débil.</translation>
    </message>
    <message>
        <source>You may be impatient and impulsive, rushing into things without thinking them through. Your temper can flare up quickly, and although it usually cools just as fast, your sharp words may hurt people more than you realise. You can be headstrong and self-centred, wanting things done your way and right now. Routine bores you, so you may start many projects and finish few of them. At times you are reckless, taking needless risks, and you can be bossy or aggressive when others do not keep up with your pace. Learning to pause, listen and show patience will help you turn your energy into lasting success.</source>
        <translation>Puedes ser impaciente y actuar por impulso, lanzándote a las cosas sin pensarlas bien. Tu genio se enciende con rapidez y, aunque suele apagarse igual de rápido, tus palabras afiladas pueden herir a los demás más de lo que imaginas. A veces te obstinas y solo piensas en ti, y quieres que todo se haga a tu manera y ya mismo. La rutina te aburre, así que quizá empieces muchos proyectos y termines pocos. En ocasiones actúas con temeridad y corres riesgos innecesarios, y cuando los demás no siguen tu ritmo puedes ponerte a dar órdenes o reaccionar con agresividad. Aprender a hacer una pausa, a escuchar y a tener paciencia te ayudará a convertir tu energía en un éxito duradero.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leo, Sagitario</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Aries rules the head and face, and its natives may be prone to headaches, migraines, head congestion and sinus problems, often brought on by stress, haste, tension and overwork.</source>
        <translation>Aries rige la cabeza y el rostro, y las personas de este signo tienden a sufrir dolores de cabeza, migrañas, sensación de cabeza cargada y problemas de senos nasales, a menudo provocados por el estrés, las prisas, la tensión y el exceso de trabajo.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>You are dependable, patient and practical, a steady rock that others can lean on. Once you set your mind on a goal you work towards it with quiet determination, and you seldom give up halfway. You are loyal and devoted to the people you love, and your affection is warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep appreciation of good food, music, art and nature. You are sensible with money and you like to build a secure home and a solid future. Your calm and gentle manner puts others at ease, and you have a natural talent for making things grow, whether a garden, a business or a friendship. Your earthy common sense and your easy good humour make you a wonderful friend and a faithful partner for life.</source>
        <translation>Eres una persona de fiar, paciente y práctica, una roca firme en la que los demás pueden apoyarse. Cuando te marcas una meta, trabajas por ella con serena determinación y rara vez te rindes a mitad de camino. Eres leal y te entregas a las personas que quieres, y tu cariño es cálido, sincero y duradero. Tienes un gran sentido de la belleza y de la comodidad, y aprecias de verdad la buena mesa, la música, el arte y la naturaleza. Administras el dinero con sensatez y te gusta construir un hogar seguro y un futuro sólido. Tu carácter tranquilo y amable hace que los demás se sientan a gusto, y tienes un don natural para hacer crecer las cosas, ya sea un jardín, un negocio o una amistad. Tu sentido común, siempre con los pies en la tierra, y tu buen humor relajado hacen que tu amistad sea un tesoro y que seas una pareja fiel para toda la vida.</translation>
    </message>
    <message>
        <source>You may be stubborn and inflexible, refusing to budge once you have made up your mind. Change unsettles you, and you can cling to old habits that no longer serve you. You can be possessive with people and with things, and jealousy may surface when you feel insecure. Your love of comfort may turn into laziness or self-indulgence, especially with food. When provoked too far, your anger can erupt with force.</source>
        <translation>Puedes pecar de terquedad e inflexibilidad: una vez que tomas una decisión, no das tu brazo a torcer. Los cambios te inquietan, y a veces te aferras a viejas costumbres que ya no te sirven. La posesividad puede asomar en tu trato con las personas y con las cosas, y los celos pueden aflorar cuando te falta seguridad. Tu amor por la comodidad puede convertirse en pereza o en excesos, sobre todo con la comida. Si te provocan demasiado, tu enfado puede estallar con fuerza.</translation>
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
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricornio, Virgo</translation>
    </message>
    <message>
        <source>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dali, Fred Astaire</source>
        <translation>Audrey Hepburn, George Clooney, Orson Welles, Salvador Dalí, Fred Astaire</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a balanced diet and regular exercise are important. Taurus people often have a strong constitution and recover steadily, but they may ignore early warning signs, and should take good care of the throat in cold and damp weather.</source>
        <translation>Tauro rige la garganta, el cuello y la glándula tiroides, por lo que quienes nacen bajo este signo tienen tendencia a los resfriados, la tos, el dolor de garganta, la amigdalitis y la rigidez o el dolor de cuello, sobre todo cuando el cansancio o el agotamiento hacen mella. Una tiroides poco activa y su gran afición a las comidas copiosas pueden provocar problemas de peso, así que una dieta equilibrada y el ejercicio regular son importantes. Las personas de Tauro suelen tener una constitución fuerte y se recuperan sin prisa pero sin pausa; eso sí, a veces pasan por alto las primeras señales de alarma, y conviene que se cuiden bien la garganta cuando hace frío y humedad.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and endlessly adaptable. Your mind is always busy, gathering ideas, facts and news, and you love to share what you learn with others. You are a brilliant communicator, lively and amusing, and you can talk easily with people from every walk of life. Variety is the spice of your life, and you handle change and new situations with ease and good humour. You are versatile and clever, able to juggle several tasks and interests at once. Your youthful spirit keeps you young at heart whatever your age, and your charm and sense of fun make you popular company. You are open-minded and inventive, always ready to see both sides of a question, and your talent for words can make you a gifted writer, teacher or speaker.</source>
        <translation>Tienes un ingenio vivo, una curiosidad inagotable y una capacidad infinita para adaptarte. Tu mente nunca para: recoge ideas, datos y noticias, y te encanta compartir con los demás lo que aprendes. Comunicas de maravilla, con viveza y gracia, y hablas con soltura con gente de todos los ámbitos. La variedad es la sal de tu vida, y afrontas los cambios y las situaciones nuevas con facilidad y buen humor. Eres versátil e inteligente, capaz de hacer malabares con varias tareas e intereses a la vez. Tu espíritu juvenil te mantiene joven de corazón tengas la edad que tengas, y tu encanto y tus ganas de divertirte hacen que todo el mundo busque tu compañía. Tienes una mente abierta e inventiva, siempre sabes ver las dos caras de una cuestión, y tu talento con las palabras puede llevarte a brillar en la escritura, la enseñanza o la oratoria.</translation>
    </message>
    <message>
        <source>You may be restless and easily bored, jumping from one interest to the next without seeing things through. Your mind moves so fast that you can seem scattered, superficial or unreliable to others. You can be inconsistent and changeable, saying one thing today and another tomorrow, which can leave people unsure where they stand. At times you may be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to avoid deep feelings can make you appear cool or detached, even when you care deeply.</source>
        <translation>La inquietud puede hacer que te aburras con facilidad y saltes de un interés a otro sin terminar nada. Tu mente va tan deprisa que puedes dar una imagen dispersa, superficial o poco fiable. A veces eres inconstante y cambiante: hoy dices una cosa y mañana otra, y la gente no sabe a qué atenerse. En ocasiones te invaden los nervios, la ansiedad o la tensión, y puedes hablar demasiado o caer en el chismorreo. Tu tendencia a evitar los sentimientos profundos puede darte un aire frío o distante, incluso cuando algo te importa de verdad.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Acuario, Libra</translation>
    </message>
    <message>
        <source>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</source>
        <translation>Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd Wright</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm daily routines help them greatly.</source>
        <translation>Géminis rige los hombros, los brazos, las manos y los pulmones, así como el sistema nervioso. Las personas de este signo tienen tendencia a las infecciones respiratorias, la bronquitis, la tos y los resfriados, y también a los dolores o lesiones en los hombros y los brazos. Su mente inquieta puede desgastar los nervios y provocar ansiedad, desasosiego y problemas de sueño. Salir al aire libre, descansar mucho y llevar una rutina diaria tranquila les sienta muy bien.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>You are caring, protective and deeply loyal, with a great gift for making people feel at home. Family and home life mean everything to you, and you will go to any length to look after the people you love. You are highly intuitive and sensitive to the moods and needs of others, often knowing what they feel before they speak. Your sympathy and kindness make you a natural nurturer, and friends turn to you for comfort in difficult times. You have a rich imagination and a long memory, and you treasure traditions, keepsakes and the past. You are shrewd and careful with money, and you are tenacious: once you take hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior lies great emotional strength and courage, especially when loved ones are threatened. Your warmth turns any house into a true home where everyone feels welcome and safe.</source>
        <translation>Eres una persona cariñosa, protectora y profundamente leal, con un gran don para hacer que la gente se sienta como en casa. La familia y el hogar lo son todo para ti, y harías lo que fuera por cuidar de las personas que quieres. Tienes una gran intuición y captas los estados de ánimo y las necesidades de los demás; a menudo sabes lo que sienten antes de que hablen. Tu compasión y tu bondad hacen que cuidar de los demás te salga solo, y tus amistades acuden a ti en busca de consuelo en los momentos difíciles. Tienes una imaginación desbordante y una memoria de elefante, y atesoras las tradiciones, los recuerdos y el pasado. Con el dinero tienes buen ojo y eres prudente, y también muy tenaz: cuando te aferras a algo, rara vez lo sueltas. Bajo tu apariencia a veces tímida o reservada se esconden una gran fortaleza emocional y mucho valor, sobre todo cuando alguien amenaza a tus seres queridos. Tu calidez convierte cualquier casa en un verdadero hogar donde todo el mundo se siente bienvenido y a salvo.</translation>
    </message>
    <message>
        <source>You may be moody and over-sensitive, taking offence easily and brooding over small slights. Your moods can change like the tides, and others may find it hard to know how you will react. When hurt, you tend to withdraw into your shell rather than speak openly, and become defensive or sulky. You may cling too tightly to people and to the past, and your protectiveness can turn into possessiveness or smothering. Worry is a constant companion, and you imagine problems that never come. You can also be manipulative when insecure, using guilt or self-pity to get your way.</source>
        <translation>Puedes tener cambios de humor y ser demasiado susceptible: te ofendes con facilidad y le das vueltas a pequeños desaires. Tu estado de ánimo sube y baja como las mareas, y a los demás les cuesta saber cómo vas a reaccionar. Cuando te hieren, tiendes a meterte en tu caparazón en lugar de hablar abiertamente, y te pones a la defensiva o te enfurruñas. Puede que te aferres demasiado a las personas y al pasado, y tu instinto protector puede convertirse en posesividad o en un cariño asfixiante. La preocupación es tu compañera constante, e imaginas problemas que nunca llegan. Cuando te falta seguridad, también puedes recurrir a la manipulación y usar la culpa o la autocompasión para salirte con la tuya.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Piscis, Escorpio</translation>
    </message>
    <message>
        <source>Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell</source>
        <translation>Tom Cruise, Harrison Ford, Nikola Tesla, Diana de Gales, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Cancer rules the breasts and stomach, and its natives may be prone to digestive problems such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the stomach, so calm meals and a simple diet keep them well.</source>
        <translation>Cáncer rige el pecho y el estómago, y quienes nacen bajo este signo tienden a sufrir problemas digestivos como indigestión, gastritis y úlceras de estómago. Las preocupaciones y los disgustos se les van directamente al estómago, así que lo que mejor les sienta es comer con calma y seguir una dieta sencilla.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>You are warm-hearted, generous and full of life, with a natural radiance that draws people to you. Like the Sun that rules your sign, you love to shine, and you bring light and warmth wherever you go. You are confident, proud and dignified, a born leader who takes charge easily and inspires loyalty in others. You have a big heart and a generous spirit, and you love to give, to entertain and to make others happy. Your creativity and flair for drama make you a gifted performer or artist. You are honest and loyal, and once you give your friendship or your love it is given wholeheartedly. You have great courage and strength of will, and you face trouble with optimism and style. Your enthusiasm is infectious, and you have a wonderful ability to lift people&apos;s spirits and make them believe in themselves. You enjoy the good things of life and you are playful and affectionate. You set high standards, you keep your promises, and you defend those who depend on you with the courage of a lion.</source>
        <translation>Desprendes calidez y generosidad, rebosas vida y tienes un magnetismo natural que atrae a la gente. Como el Sol que rige tu signo, te encanta brillar, y llevas luz y calor allá donde vas. Tienes confianza en ti, orgullo y dignidad, y te sale liderar de forma natural: tomas las riendas con facilidad e inspiras lealtad en los demás. Tienes un gran corazón y un espíritu generoso, y te encanta dar, agasajar y hacer felices a los demás. Tu creatividad y tu sentido del espectáculo te dan un gran talento para la interpretación o el arte. Eres una persona honesta y leal, y cuando entregas tu amistad o tu amor, lo haces de todo corazón. Tienes un gran valor y una voluntad firme, y afrontas los problemas con optimismo y estilo. Tu entusiasmo es contagioso, y tienes una capacidad maravillosa para levantar el ánimo de la gente y hacer que crea en sí misma. Disfrutas de las cosas buenas de la vida, y te encanta jugar y dar cariño. Te pones el listón muy alto, cumples tus promesas y defiendes a quienes dependen de ti con el valor de un león.</translation>
    </message>
    <message>
        <source>You may be proud and vain, needing admiration and attention to feel truly happy. When you are not at the centre of things, you can become sulky or feel slighted. You can be bossy and domineering, assuming your way is the only right way, and you may find it hard to admit mistakes. Your generosity can tip into extravagance, and you may overspend to keep up appearances. At times you can be arrogant, stubborn or patronising, and your pride is easily wounded by criticism. Flattery may sway you more than it should. Learning to share the spotlight and to listen will make your natural leadership even stronger and win you the respect you deserve.</source>
        <translation>El orgullo y la vanidad pueden hacer que necesites admiración y atención para sentirte realmente feliz. Cuando no eres el centro de atención, puedes enfurruñarte o sentir que te menosprecian. A veces te gusta demasiado mandar y dominar, das por hecho que tu manera es la única correcta y te cuesta reconocer tus errores. Tu generosidad puede derivar en derroche, y quizá gastes de más para guardar las apariencias. En ocasiones pecas de arrogancia, terquedad o condescendencia, y las críticas hieren tu orgullo con facilidad. Los halagos pueden influirte más de la cuenta. Aprender a compartir el protagonismo y a escuchar hará que tu liderazgo natural sea aún más fuerte y te ganará el respeto que mereces.</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Aries, Sagitario</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Leo rules the heart, the back and the spine, so its natives may be prone to back pain, spinal trouble and heart and circulation problems. Their great energy and pride can lead to over-strain, as they push on when they should rest. In later years there may be a risk of heart attacks, so moderation, exercise, good posture and relaxation are wise habits.</source>
        <translation>Leo rige el corazón, la espalda y la columna vertebral, por lo que las personas de este signo pueden tener tendencia a los dolores de espalda, los problemas de columna y los trastornos cardíacos y circulatorios. Su enorme energía y su orgullo pueden hacer que se exijan demasiado, porque siguen adelante cuando deberían descansar. Con los años puede aumentar el riesgo de infarto, así que la moderación, el ejercicio, una buena postura y la relajación son hábitos sensatos.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>You are practical, modest and hard-working, with a sharp and analytical mind. You notice the details that others miss, and you take pride in doing every job well. You are reliable and conscientious, always ready to be of service and to help others in practical ways. Your thinking is clear and logical, and you are skilled at solving problems and bringing order to chaos. You are tidy and well organised, with high standards. Loyal and sincere, you show your love through quiet acts of care rather than grand gestures.</source>
        <translation>Eres una persona práctica, modesta y trabajadora, con una mente aguda y analítica. Te fijas en los detalles que a otros se les escapan, y te enorgulleces de hacer bien cada tarea. Eres fiable y haces las cosas a conciencia, siempre con ganas de ser útil y de ayudar a los demás de forma práctica. Tu pensamiento es claro y lógico, y se te da muy bien resolver problemas y poner orden en el caos. Te gustan el orden y la organización, y te exiges mucho. Tu amor es leal y sincero, y lo demuestras con pequeños detalles de cariño más que con grandes gestos.</translation>
    </message>
    <message>
        <source>You may be overly critical of yourself and others, and your high standards can turn into fussiness or perfectionism. You tend to worry too much, especially about your health. You can be shy, reserved and slow to show your feelings, and at times you seem cold or nagging. Learning to relax and accept imperfection will bring you peace.</source>
        <translation>Puedes juzgar con demasiada dureza tanto a los demás como a ti, y tu nivel de exigencia puede convertirse en manía por los detalles o en perfeccionismo. Tiendes a preocuparte demasiado, sobre todo por tu salud. La timidez y la reserva pueden hacer que te cueste mostrar tus sentimientos, y a veces das una imagen fría o parece que siempre estás regañando. Aprender a relajarte y a aceptar la imperfección te traerá paz.</translation>
    </message>
    <message>
        <source>3, 5</source>
        <translation>3, 5</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricornio, Tauro</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</source>
        <translation>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Virgo rules the intestines and the nervous system, so its natives may be prone to indigestion, colitis, constipation and bowel complaints. Worry and nervous tension often upset their digestion. A plain, wholesome diet, regular meals and time to unwind are the best medicine for the anxious Virgo.</source>
        <translation>Virgo rige los intestinos y el sistema nervioso, por lo que quienes nacen bajo este signo tienden a padecer indigestión, colitis, estreñimiento y trastornos intestinales. Las preocupaciones y la tensión nerviosa les alteran a menudo la digestión. Una dieta sencilla y sana, comidas regulares y tiempo para desconectar son la mejor medicina para los nervios de Virgo.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>You are charming, diplomatic and fair-minded, with a natural gift for bringing people together. You have a strong sense of justice and you always try to see both sides of any question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm tense situations with tact, warmth and grace. You have excellent taste and a love of beauty, art, music and elegant surroundings. Partnership is central to your life, and you are a considerate, romantic and devoted partner. You are sociable, intelligent and thoughtful, and others value your balanced judgement and your gentle, cooperative spirit. Your kindness and courtesy make people feel respected, and you bring a sense of grace and style to all you do.</source>
        <translation>Tienes encanto, mano izquierda y ecuanimidad, y un don natural para unir a las personas. Tu sentido de la justicia es muy fuerte, y siempre intentas ver las dos caras de cualquier cuestión. La armonía te importa muchísimo, y se te da muy bien poner paz: sabes calmar las situaciones tensas con tacto, calidez y delicadeza. Tienes un gusto excelente y te encantan la belleza, el arte, la música y los ambientes elegantes. La vida en pareja es esencial para ti, y en ella te vuelcas con atención, romanticismo y entrega. Eres sociable e inteligente, piensas las cosas con calma, y los demás valoran tu juicio equilibrado y tu carácter amable y colaborador. Tu bondad y tu cortesía hacen que la gente se sienta respetada, y pones un toque de gracia y estilo en todo lo que haces.</translation>
    </message>
    <message>
        <source>You may be indecisive, weighing up every option for so long that chances slip away. Your wish to please can make you avoid conflict at any cost, even when you should stand firm. You can be easily influenced by others and may depend too much on a partner for your happiness. At times you may be vain, superficial or lazy, and you can sulk when life is not pleasant.</source>
        <translation>Puede costarte decidirte: sopesas cada opción durante tanto tiempo que se te escapan las oportunidades. Tu deseo de agradar puede llevarte a evitar los conflictos a toda costa, incluso cuando deberías mantenerte firme. Te dejas influir fácilmente por los demás y puedes depender demasiado de tu pareja para ser feliz. A veces pecas de vanidad, superficialidad o pereza, y te enfurruñas cuando la vida no es agradable.</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Acuario, Géminis</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</source>
        <translation>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Libra rules the kidneys, the lumbar region of the lower back and the buttocks, and it also has a strong link with the skin. Natives may be prone to kidney and bladder complaints, aches in the lumbar region and lower back, and skin problems such as rashes and spots. Any imbalance in their lives, whether rich food and sweets or stress and discord, tends to show up first in the kidneys or the skin. Plenty of water, moderation and a calm life keep them well.</source>
        <translation>Libra rige los riñones, la zona lumbar y los glúteos, y además tiene un estrecho vínculo con la piel. Las personas de este signo pueden padecer problemas de riñón y de vejiga, molestias lumbares y dolor en la parte baja de la espalda, y problemas de piel como erupciones y granos. Cualquier desequilibrio en su vida, ya sean comidas copiosas y dulces o estrés y conflictos, suele manifestarse primero en los riñones o en la piel. Beber mucha agua, moderarse y llevar una vida tranquila es la mejor forma de conservar la salud.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <source>You are intense, passionate and powerful, with deep feelings and an iron will. Once you commit yourself to a goal or a person, your determination and loyalty are unshakeable. You have sharp insight and a keen instinct for the truth, and you can see through pretence and get to the heart of any matter. You are brave and resourceful, able to face crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. You are fiercely protective of those you love, and you never forget a kindness. You have great self-control and the power to transform yourself and your surroundings. Your courage, depth and strength of purpose make you a formidable ally and a devoted friend.</source>
        <translation>Eres pura intensidad, pasión y fuerza, con sentimientos profundos y una voluntad de hierro. Cuando te comprometes con una meta o con una persona, tu determinación y tu lealtad son inquebrantables. Tienes una gran perspicacia y un agudo instinto para la verdad, y sabes ver más allá de las apariencias y llegar al fondo de cualquier asunto. Eres valiente y tienes muchos recursos: sabes afrontar las crisis con calma y volver a levantarte después de los reveses. Tu personalidad magnética atrae a la gente. Proteges con uñas y dientes a quienes quieres, y nunca olvidas un favor. Tienes un gran autocontrol y el poder de transformarte y de transformar tu entorno. Tu valor, tu profundidad y tu firmeza de propósito hacen de ti un apoyo formidable y una amistad incondicional.</translation>
    </message>
    <message>
        <source>You may be jealous and possessive, finding it hard to trust others fully. Your strong feelings can turn into resentment, and you may hold a grudge for years or seek to get even when hurt. You can be secretive and suspicious, hiding your true thoughts while probing into the lives of others. At times you may be controlling, manipulative or stubborn, and your sharp tongue can sting badly. Your intensity may lead you to extremes, and learning to forgive and let go will bring you far greater peace of mind.</source>
        <translation>Los celos y la posesividad pueden dominarte, y te cuesta confiar plenamente en los demás. Tus fuertes sentimientos pueden convertirse en resentimiento, y cuando te hieren puedes guardar rencor durante años o buscar la revancha. Tiendes al secretismo y a la desconfianza, y ocultas lo que de verdad piensas mientras indagas en la vida de los demás. A veces quieres controlarlo todo, manipulas o te obstinas, y tu lengua afilada puede hacer mucho daño. Tu intensidad puede llevarte a los extremos, y aprender a perdonar y a pasar página te dará una paz interior mucho mayor.</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Burdeos y negro</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cáncer, Piscis</translation>
    </message>
    <message>
        <source>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</source>
        <translation>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to infections of the urinary tract and bladder, and to disorders of the sexual and reproductive organs. Suppressed emotions can also affect their health, so a healthy outlet for strong feelings helps.</source>
        <translation>Escorpio rige los órganos sexuales y las vías urinarias. Quienes nacen bajo este signo tienden a sufrir infecciones de las vías urinarias y de la vejiga, y trastornos de los órganos sexuales y reproductores. Las emociones reprimidas también pueden afectar a su salud, así que les conviene dar una salida sana a sus sentimientos intensos.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. Freedom is precious to you, and you long to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say what you think with refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. You are generous and broad-minded, tolerant of different views and always willing to give people the benefit of the doubt. You have a philosophical turn of mind and a deep interest in learning, travel, religion and the meaning of life. Your faith in the future helps you bounce back from disappointment, and you often seem to be blessed with good luck. You are sporty and love the open air. You are loyal to your ideals and you aim high, like the archer of your sign, always reaching for the next horizon and sharing your joy.</source>
        <translation>Eres optimista, te encanta la aventura y siempre estás de buen humor, con un amor por la vida tan grande como tu corazón. La libertad es sagrada para ti, y anhelas explorar lugares nuevos, ideas nuevas y nuevas formas de vivir. Vas de frente y con honestidad, y dices lo que piensas con una franqueza refrescante. Tu entusiasmo y tu sentido del humor te convierten en una compañía estupenda. La generosidad y la amplitud de miras te definen: toleras las opiniones distintas y siempre concedes a los demás el beneficio de la duda. Tienes un espíritu filosófico y un profundo interés por el saber, los viajes, la religión y el sentido de la vida. Tu fe en el futuro te ayuda a superar las decepciones, y a menudo parece que la suerte te sonríe. Eres deportista y te encanta el aire libre. Eres fiel a tus ideales y apuntas alto, como el arquero de tu signo, siempre en busca del próximo horizonte y repartiendo alegría.</translation>
    </message>
    <message>
        <source>You may be restless and careless, promising more than you can deliver. Your honesty can be rather tactless, and you may hurt others with blunt remarks without meaning to. You can be impatient with routine and detail, and you may dislike being tied down by responsibilities or commitments. At times you may be reckless with money or take foolish gambles, trusting too much to luck.</source>
        <translation>La inquietud y el descuido pueden llevarte a prometer más de lo que puedes cumplir. Tu sinceridad puede pecar de falta de tacto, y a veces hieres a los demás con comentarios bruscos sin pretenderlo. La rutina y los detalles te impacientan, y no te gusta que las responsabilidades o los compromisos te aten. En ocasiones puedes ser imprudente con el dinero o lanzarte a apuestas insensatas, confiando demasiado en la suerte.</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Aries, Leo</translation>
    </message>
    <message>
        <source>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</source>
        <translation>Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, Emily Dickinson</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Sagittarius rules the hips, the thighs and the liver, so its natives may be prone to complaints in these areas. Their love of good food, wine and generous living can put a strain on the liver, and in later years they may have trouble with their weight. Sciatica, pain in the hips and thighs, and gout are also traditional Sagittarian complaints. Moderation at the table, regular outdoor exercise and enough rest and sleep help them stay fit, cheerful and lively into old age.</source>
        <translation>Sagitario rige las caderas, los muslos y el hígado, por lo que las personas de este signo tienden a tener molestias en estas zonas. Su amor por la buena mesa, el vino y los placeres de la vida puede sobrecargar el hígado, y con los años pueden aparecer problemas de peso. La ciática, el dolor de caderas y muslos y la gota son también dolencias tradicionales de Sagitario. La moderación en la mesa, el ejercicio regular al aire libre y descansar y dormir lo suficiente les permiten conservar la forma, la alegría y la vitalidad hasta la vejez.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working, with a strong sense of duty and responsibility. You set yourself clear goals and climb steadily towards them, patient enough to wait for lasting success. You are practical and realistic, with sound judgement and a talent for organisation and management. Others trust you because you are reliable, prudent and true to your word. You have great self-control and endurance, and you can cope with difficulties that would defeat others. Beneath your serious exterior lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family and friends. You respect tradition and experience, and you often grow happier, more relaxed and more successful as you grow older.</source>
        <translation>Tienes ambición, disciplina y capacidad de trabajo, y un fuerte sentido del deber y de la responsabilidad. Te fijas metas claras y avanzas hacia ellas con paso firme, con la paciencia necesaria para esperar un éxito duradero. Tu sentido práctico y tu realismo van de la mano de un buen juicio y de talento para la organización y la gestión. Los demás confían en ti porque eres fiable, prudente y cumples tu palabra. Tu autocontrol y tu resistencia son enormes, y puedes sobrellevar dificultades que derrotarían a otros. Bajo tu apariencia seria se esconden un sentido del humor seco e ingenioso y un corazón cálido y leal, entregado a tu familia y a tus amistades. Respetas la tradición y la experiencia, y a menudo, con los años, ganas en felicidad, en calma y en éxito.</translation>
    </message>
    <message>
        <source>You may be too serious and reserved, finding it hard to relax and enjoy life. Your ambition can make you cold or calculating, and you may put work and status before people. You can be pessimistic and prone to gloomy moods, expecting the worst and worrying about the future. At times you are stubborn, rigid and set in your ways, suspicious of new ideas. You may be stingy with money or with praise, and you can be a harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy the journey will bring you much more happiness.</source>
        <translation>Puedes tomarte las cosas demasiado en serio y guardártelo todo, y te cuesta relajarte y disfrutar de la vida. Tu ambición puede volverse fría o calculadora, y quizá antepongas el trabajo y la posición social a las personas. Puedes ser pesimista y caer en el desánimo con facilidad: esperas siempre lo peor y te preocupas por el futuro. A veces pecas de terquedad y rigidez, te aferras a tus costumbres y desconfías de las ideas nuevas. Puede que escatimes el dinero o los elogios, y a veces juzgas con una dureza implacable tanto a los demás como a ti. Aprender a reír, a mostrar tu afecto y a disfrutar del camino te hará mucho más feliz.</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Tauro, Virgo</translation>
    </message>
    <message>
        <source>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</source>
        <translation>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.</source>
        <translation>Capricornio rige las rodillas, las articulaciones, los huesos, la piel y los dientes. Las personas de este signo tienen tendencia al reumatismo, la artritis y la rigidez o el dolor de las articulaciones, así como a las lesiones de rodilla, los problemas dentales y la piel seca. Con calor y ejercicio suave conservan la flexibilidad.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <source>You are original, independent and forward-looking, with a mind full of new and inventive ideas. You are a true individualist who follows your own path and is not afraid to be different. You are friendly and sociable, and you have a wide circle of friends from every background. You care deeply about humanity and the common good, and you are drawn to causes that can make the world a fairer and better place. You are tolerant and open-minded, and you judge people by what they are, not by their status. Your intelligence is sharp and logical, and you have a gift for science, technology and invention. You are loyal and honest as a friend, and you value truth and freedom above all. You are idealistic yet practical enough to turn your vision into reality.</source>
        <translation>Eres original e independiente, miras siempre hacia el futuro y tienes la mente llena de ideas nuevas e ingeniosas. Tu individualismo es auténtico: sigues tu propio camino y no te da miedo ser diferente. Tienes don de gentes y eres sociable, con un amplio círculo de amistades de todo tipo. Te preocupan profundamente la humanidad y el bien común, y te atraen las causas que pueden hacer del mundo un lugar más justo y mejor. Eres tolerante y de mente abierta, y juzgas a las personas por lo que son, no por su posición. Tu inteligencia es aguda y lógica, y tienes un don para la ciencia, la tecnología y la invención. En la amistad destacas por tu lealtad y tu honestidad, y valoras la verdad y la libertad por encima de todo. Eres idealista, pero tienes el sentido práctico necesario para convertir tu visión en realidad.</translation>
    </message>
    <message>
        <source>You may be detached and aloof, keeping people at arm&apos;s length and finding it hard to express your deeper feelings. Your independence can turn into stubbornness, and once you hold an opinion you may refuse to consider any other view. You can be unpredictable and contrary, rebelling simply for the sake of it or doing the opposite of what is expected. At times you seem rather cold, tactless or eccentric, more interested in ideas and causes than in the people close to you. You may resent any limit on your freedom. Learning to open your heart and to share your feelings as freely as you share your ideas will bring you closer to the people who love you.</source>
        <translation>El desapego y la altivez pueden llevarte a mantener a los demás a distancia, y te cuesta expresar tus sentimientos más profundos. Tu independencia puede convertirse en terquedad, y cuando te formas una opinión quizá te niegues a considerar cualquier otro punto de vista. Puedes ser imprevisible y llevar la contraria, rebelarte solo por rebelarte o hacer justo lo contrario de lo que se espera. A veces das una imagen bastante fría, falta de tacto o excéntrica, como si te interesaran más las ideas y las causas que las personas que tienes cerca. Puede que te moleste cualquier límite a tu libertad. Aprender a abrir tu corazón y a compartir tus sentimientos con la misma libertad con que compartes tus ideas te acercará a las personas que te quieren.</translation>
    </message>
    <message>
        <source>1, 7</source>
        <translation>1, 7</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in the calves and varicose veins. Later in life there may be a tendency towards hardening of the arteries, as well as anaemia and low blood pressure. Regular walks help.</source>
        <translation>Acuario rige la circulación, las espinillas, las pantorrillas y los tobillos. Quienes nacen bajo este signo tienden a tener mala circulación, manos y pies fríos, tobillos hinchados o torcidos, calambres en las pantorrillas y varices. Con los años puede haber tendencia al endurecimiento de las arterias, así como a la anemia y la tensión baja. Pasear con regularidad ayuda.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <source>You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive soul. You feel the joys and sorrows of others as if they were your own, and you are always ready to help anyone who is in need. You are kind, tolerant and forgiving, and you rarely judge people harshly. Your rich imagination and artistic gifts can find expression in music, poetry, painting, dance or drama. You are spiritual and romantic, with a dreamy quality that others find enchanting. You are adaptable and easy-going, and you can flow gracefully with life&apos;s changes and surprises. Your selfless devotion and quiet understanding make you a loving partner and a true friend to all who know you.</source>
        <translation>Tienes un alma dulce y sensible, llena de compasión, fantasía e intuición. Sientes las alegrías y las penas de los demás como si fueran tuyas, y siempre tiendes la mano a quien lo necesita. Eres una persona bondadosa y tolerante, sabes perdonar y rara vez juzgas a los demás con dureza. Tu rica imaginación y tus dotes artísticas pueden expresarse en la música, la poesía, la pintura, la danza o el teatro. Tienes un lado espiritual y romántico, y un aire soñador que a los demás les resulta encantador. Eres adaptable y tienes un carácter tranquilo, y sabes fluir con elegancia ante los cambios y las sorpresas de la vida. Tu entrega desinteresada y tu comprensión serena hacen de ti una pareja cariñosa, y quienes te conocen encuentran en ti una amistad de verdad.</translation>
    </message>
    <message>
        <source>You may be over-sensitive and very easily hurt, retreating into a world of dreams when life becomes too harsh. You can be indecisive and vague, drifting along without a clear direction. Your kindness may make you a soft touch, and others can take advantage of your good nature. At times you may be secretive, moody or self-pitying, and you may try to escape from problems instead of facing them directly and honestly.</source>
        <translation>Puedes ser demasiado sensible: cualquier cosa te hiere, y te refugias en un mundo de sueños cuando la vida se vuelve demasiado dura. A veces te cuesta decidirte, te falta concreción y te dejas llevar sin un rumbo claro. Tu bondad puede convertirte en presa fácil, y los demás pueden aprovecharse de tu buen carácter. En ocasiones te guardas las cosas, tienes cambios de humor o caes en la autocompasión, y tratas de huir de los problemas en lugar de afrontarlos de forma directa y sincera.</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</source>
        <translation>Albert Einstein, Elizabeth Taylor, Mijaíl Gorbachov, Michael Caine, Alexander Graham Bell</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Pisces rules the feet and the mucous membranes, so its natives may be prone to foot aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, warm dry feet and enough rest help keep Pisces well.</source>
        <translation>Piscis rige los pies y las mucosas, por lo que las personas de este signo tienden a sufrir dolores de pies, callos, juanetes y pies fríos. Se resfrían con facilidad y pueden padecer sinusitis y catarro. La retención de líquidos y la hinchazón también son frecuentes. Un calzado cómodo, los pies calientes y secos y el descanso suficiente ayudan a Piscis a conservar la salud.</translation>
    </message>
</context>
<context>
    <name>SunMoment</name>
    <message>
        <source>d MMMM</source>
        <extracomment>The day of a sign&apos;s change, as QDateTime formats it: &quot;20 March&quot;.</extracomment>
        <translation>d &apos;de&apos; MMMM</translation>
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
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3 time</source>
        <extracomment>A birth&apos;s date, time and zone: &quot;March 20, 1980 at 14:00, Berlin time&quot;.</extracomment>
        <translation>%1 a las %2, hora de %3</translation>
    </message>
    <message>
        <source>%1, %2 time</source>
        <extracomment>A birth&apos;s date and zone, the time not known: &quot;March 20, 1980, Berlin time&quot;.</extracomment>
        <translation>%1, hora de %2</translation>
    </message>
    <message>
        <source>The Sun had entered %1 %2 before the birth, on %3 at %4.</source>
        <extracomment>%1 the reading&apos;s sign, %2 how long before the birth, %3 the day, %4 the time.</extracomment>
        <translation>El Sol había entrado en %1 %2 antes del nacimiento, el %3 a las %4.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, in %1; born before %3, your Sun was still in %4. A time of birth settles it.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the time of the change, %3 that time alone, %4 the sign before.</extracomment>
        <translation>Ese día el Sol entró en %1 a las %2. La lectura toma el Sol a mediodía, en %1; si naciste antes de las %3, tu Sol aún estaba en %4. La hora de nacimiento lo decide.</translation>
    </message>
    <message>
        <source>The Sun had already entered %1 the day before, on %2 at %3.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the day before the birth, %3 the time.</extracomment>
        <translation>El Sol ya había entrado en %1 el día anterior, el %2 a las %3.</translation>
    </message>
    <message>
        <source>The Sun was still in %1: it entered %2 %3 after the birth, on %4 at %5.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the next sign, %3 how long after the birth, %4 the day, %5 the time.</extracomment>
        <translation>El Sol aún estaba en %1: entró en %2 %3 después del nacimiento, el %4 a las %5.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, still in %3; born after %4, your Sun was in %1. A time of birth settles it.</source>
        <extracomment>%1 the next sign, %2 the time of the change, %3 the reading&apos;s sign, %4 that time alone.</extracomment>
        <translation>Ese día el Sol entró en %1 a las %2. La lectura toma el Sol a mediodía, aún en %3; si naciste después de las %4, tu Sol estaba en %1. La hora de nacimiento lo decide.</translation>
    </message>
    <message>
        <source>The Sun had not yet entered %1: it did so the day after, on %2 at %3.</source>
        <extracomment>%1 the next sign, %2 the day after the birth, %3 the time.</extracomment>
        <translation>El Sol aún no había entrado en %1: lo hizo al día siguiente, el %2 a las %3.</translation>
    </message>
    <message>
        <source>At %1 the Sun stood in %2, at longitude %3°%4&apos;.</source>
        <extracomment>%1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the Sun&apos;s ecliptic longitude in degrees and minutes of arc.</extracomment>
        <translation>En el momento del nacimiento, %1, el Sol estaba en %2, a %3°%4&apos; de longitud.</translation>
    </message>
</context>
<context>
    <name>SunSign</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Born on the cusp of %1 and %2: signs change around this day.</source>
        <translation>En la cúspide entre %1 y %2: el signo cambia en torno a este día.</translation>
    </message>
    <message>
        <source>This reading is not medical advice. Lasting or serious complaints belong with a doctor.</source>
        <translation>Esta lectura no sustituye el consejo médico. Las dolencias persistentes o graves requieren atención médica.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>El día o el mes no son válidos. Revísalos, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>El día o el mes no son válidos. Revísalos, por favor.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it changed while it was being saved</source>
        <translation>cambió mientras se guardaba</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Más detalles aquí</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa: monta tu propia empresa en Internet y gana dinero en línea con este programa, con la marca de tu sitio web.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visítanos en %1</translation>
    </message>
    <message>
        <source>QV Zelvane brings astrology and homeopathy together: it pairs the sun sign under which a person was born with the health tendencies astrology gives that sign, and with the tissue salt that tradition associates with them. Copyright Larkspire Softwares. All rights reserved.</source>
        <translation>QV Zelvane une la astrología y la homeopatía: relaciona el signo solar bajo el que nació cada persona con las tendencias de salud que la astrología le atribuye y con la sal de Schüssler que la tradición asocia a ellas. Copyright Larkspire Softwares. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Visita %1 ahora</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomienda este programa</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Nombre de la persona amiga</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>Correo electrónico de la persona amiga</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Refer a friend now</source>
        <translation>Recomendar ahora el programa</translation>
    </message>
    <message>
        <source>Download Larkspire Softwares</source>
        <translation>Descarga programas de Larkspire</translation>
    </message>
    <message>
        <source>If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire Softwares. We make a wide range of software on astrology, psychic readings, tarot, numerology and the occult: horoscopes, compatibility reports, card readings, the meaning of names and numbers and much more. Every one of them is simple to use and gives you detailed, personal readings right on your own computer in seconds. Do try them and find out what they reveal for you. And if you like them as much as this one, please share them with your friends and family, so that they can enjoy them too. Thank you for your support!</source>
        <translation>Si te ha gustado QV Zelvane, seguro que te encantarán los demás programas de Larkspire Softwares. Tenemos muchos programas de astrología, videncia, tarot, numerología y ocultismo: horóscopos, informes de compatibilidad, lecturas de cartas, el significado de nombres y números y mucho más. Todos son fáciles de usar y te ofrecen en segundos lecturas detalladas y personales en tu propio ordenador. ¡Pruébalos y descubre lo que te revelan! Y si te gustan tanto como este, compártelos con tu familia y tus amistades para que también puedan disfrutarlos. ¡Gracias por tu apoyo!</translation>
    </message>
    <message>
        <source>Click Here To Visit Larkspire Softwares</source>
        <translation>Visita Larkspire Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Una dirección de correo no puede contener espacios.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Día de nacimiento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Get My Zelvane Reading</source>
        <translation>Ver mi &amp;lectura Zelvane</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemas de salud</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remedio homeopático</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>V&amp;olver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Reading...</source>
        <translation>&amp;Abrir lectura...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>A&amp;cerca del programa</translation>
    </message>
    <message>
        <source>%1 sign</source>
        <translation>Signo de %1</translation>
    </message>
    <message>
        <source>Open a Zelvane Reading</source>
        <translation>Abrir una lectura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading (%1)</source>
        <translation>Lectura Zelvane (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos los archivos (%1)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a Zelvane reading: %2.</source>
        <translation>El archivo «%1» no se pudo abrir como lectura Zelvane: %2.</translation>
    </message>
    <message>
        <source>The saved text of &quot;%1&quot; could not be read: %2. The reading of its birth details is shown instead.</source>
        <translation>No se pudo leer el texto guardado de «%1»: %2. En su lugar se muestra la lectura de sus datos de nacimiento.</translation>
    </message>
    <message>
        <source>No Recent Readings</source>
        <translation>No hay lecturas recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>Zelvane brings astrology and homeopathy together. Enter your date of birth below to learn which health tendencies astrology gives your sun sign, and the tissue salt that tradition associates with them.</source>
        <translation>Zelvane une astrología y homeopatía. Indica abajo tu fecha de nacimiento y descubre qué tendencias de salud atribuye la astrología a tu signo solar y qué sal de Schüssler asocia con ellas la tradición.</translation>
    </message>
    <message>
        <source>The time and place of birth saved in &quot;%1&quot; could not be used: %2. The reading is for the day of birth at noon, in this computer&apos;s time zone.</source>
        <translation>No se pudieron usar la hora y el lugar de nacimiento guardados en «%1»: %2. La lectura es para el día de nacimiento a mediodía, en la zona horaria de este equipo.</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>Hora de nacimiento</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Lugar de nacimiento</translation>
    </message>
    <message>
        <source>Time of birth</source>
        <translation>Hora de nacimiento</translation>
    </message>
    <message>
        <source>Hours and minutes on a 24-hour clock, such as 14:30; empty when not known</source>
        <translation>Horas y minutos en formato de 24 horas, por ejemplo 14:30; vacío si no se sabe</translation>
    </message>
    <message>
        <source>hh:mm, if known</source>
        <extracomment>Shown in the empty time field: the form of a time, and that it may stay empty.</extracomment>
        <translation>hh:mm, si la sabes</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lugar de nacimiento</translation>
    </message>
    <message>
        <source>The time zone of the birth: type a city such as Paris or Tokyo, or keep this computer&apos;s</source>
        <translation>La zona horaria del nacimiento: escribe una ciudad como París o Tokio, o deja la de este equipo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place this computer knows a time zone for. Please choose the place of birth from the list, or keep this computer&apos;s time zone.</source>
        <translation>Este equipo no conoce ninguna zona horaria para «%1». Elige el lugar de nacimiento de la lista o deja la zona horaria de este equipo.</translation>
    </message>
    <message>
        <source>The reading of %1: sun sign %2, remedy %3.</source>
        <translation>La lectura de %1: signo solar %2, remedio %3.</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>The reading could not be printed: the print job did not start.</source>
        <translation>No se pudo imprimir la lectura: el trabajo de impresión no se inició.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the print job did not start.</source>
        <translation>No se pudo imprimir la lectura en «%1»: el trabajo de impresión no se inició.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this reading?</source>
        <translation>¿Quieres guardar los cambios en esta lectura?</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Guardar el resultado de tu signo...</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Lectura Zelvane</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>no se pudo crear el PDF</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar la lectura en «%1»: %2</translation>
    </message>
    <message>
        <source>Zelvane reading</source>
        <translation>Lectura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading - %1</source>
        <translation>Lectura Zelvane - %1</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be handed to the copy of QV Zelvane that is already running, so it was not opened.</source>
        <translation>El archivo de lectura «%1» no se pudo pasar a la copia de QV Zelvane que ya se está ejecutando, así que no se abrió.</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There may be an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización de este programa.<byte value="xd"/>¿Quieres buscar una actualización?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de la persona amiga</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de la persona amiga</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo distintas.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo válida.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de la persona amiga, por favor.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo electrónico de la persona amiga, por favor.</translation>
    </message>
</context>
</TS>
