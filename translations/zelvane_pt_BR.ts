<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Birth</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A time on a day: %1 the time (&quot;02:30&quot;), %2 the date (&quot;March 26, 2023&quot;).</extracomment>
        <translation>%1 do dia %2</translation>
    </message>
    <message>
        <source>Please enter the time of birth as hours and minutes, such as 14:30, or leave it empty if it is not known.</source>
        <translation>Informe a hora de nascimento em horas e minutos, por exemplo 14:30, ou deixe o campo vazio se não souber.</translation>
    </message>
    <message>
        <source>%1 is not a time zone this computer knows. Please choose the place of birth from the list.</source>
        <translation>%1 não é um fuso horário que este computador conheça. Escolha o local de nascimento na lista.</translation>
    </message>
    <message>
        <source>%1 did not exist in %2: the clocks were put forward there from %3 to %4. Please check the time and place of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the clock before and after the jump.</extracomment>
        <translation>O horário %1 não existiu em %2: ali os relógios foram adiantados de %3 para %4. Verifique a hora e o local de nascimento.</translation>
    </message>
    <message>
        <source>%1 came twice in %2, at UTC%3 and then at UTC%4, when the clocks were put back. Please give the time with its offset: %5 for the first, %6 for the second.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 and %4 the two offsets from UTC, %5 and %6 the time written with each.</extracomment>
        <translation>O horário %1 ocorreu duas vezes em %2, primeiro em UTC%3 e depois em UTC%4, quando os relógios foram atrasados. Informe a hora com seu deslocamento: %5 para a primeira, %6 para a segunda.</translation>
    </message>
    <message>
        <source>At %1 the clocks in %2 were at UTC%3, not at UTC%4. Please check the time of birth.</source>
        <extracomment>%1 the time on its day, %2 the place, %3 its offset then, %4 the offset given.</extracomment>
        <translation>Às %1, os relógios de %2 estavam em UTC%3, não em UTC%4. Verifique a hora de nascimento.</translation>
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
        <translation>1º</translation>
    </message>
</context>
<context>
    <name>BirthZone</name>
    <message>
        <source>the time zone TZ names, %1, is not known here: times are in UTC</source>
        <translation>o fuso horário indicado por TZ, %1, não é conhecido aqui: os horários estão em UTC</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>you</source>
        <translation>você</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Exibe esta ajuda e encerra.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Exibe a versão do programa e encerra.</translation>
    </message>
    <message>
        <source>Print the reading for a birth date as plain text and end.</source>
        <translation>Exibe a leitura de uma data de nascimento como texto simples e encerra.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>The name the printed reading is for.</source>
        <translation>O nome da pessoa a quem a leitura se destina.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Print the text of a saved reading as plain text and end.</source>
        <translation>Exibe o texto de uma leitura salva como texto simples e encerra.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>HH:MM</source>
        <translation>HH:MM</translation>
    </message>
    <message>
        <source>AREA/CITY</source>
        <translation>REGIÃO/CIDADE</translation>
    </message>
    <message>
        <source>Print the moments the Sun enters each sign in a year (%1 to %2) and end.</source>
        <translation>Exibe os momentos em que o Sol entra em cada signo em um ano (de %1 a %2) e encerra.</translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>A sun-sign reading with its tissue-salt remedy.</source>
        <translation>Uma leitura do signo solar com o sal de Schüssler correspondente.</translation>
    </message>
    <message>
        <source>A saved reading (.zod) to open.</source>
        <translation>Uma leitura salva (.zod) para abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARQUIVO]</translation>
    </message>
    <message>
        <source>it is closed</source>
        <translation>está fechada</translation>
    </message>
    <message>
        <source>the reading could not be written to standard output</source>
        <translation>não foi possível escrever a leitura na saída padrão</translation>
    </message>
    <message>
        <source>%1 is not a Zelvane reading: %2</source>
        <translation>%1 não é uma leitura Zelvane: %2</translation>
    </message>
    <message>
        <source>the saved text of %1 could not be read (%2); the reading of its birth details follows</source>
        <translation>não foi possível ler o texto salvo de %1 (%2); segue a leitura feita a partir dos dados de nascimento do arquivo</translation>
    </message>
    <message>
        <source>the year must be a number from %1 to %2: %3</source>
        <translation>o ano deve ser um número de %1 a %2: %3</translation>
    </message>
    <message>
        <source>the moments could not be written to standard output</source>
        <translation>não foi possível escrever os momentos na saída padrão</translation>
    </message>
    <message>
        <source>the time of birth must be HH:MM, from 00:00 to 23:59: %1</source>
        <translation>a hora do nascimento deve estar no formato HH:MM, de 00:00 a 23:59: %1</translation>
    </message>
    <message>
        <source>unknown time zone: %1</source>
        <translation>fuso horário desconhecido: %1</translation>
    </message>
    <message>
        <source>the birth date must be YYYY-MM-DD, from %1-01-01 to %2-12-31: %3</source>
        <translation>a data de nascimento deve estar no formato AAAA-MM-DD, de %1-01-01 a %2-12-31: %3</translation>
    </message>
    <message>
        <source>--ingresses prints the Sun&apos;s moments of one year; it takes no reading, name, time or file.</source>
        <translation>--ingresses exibe os momentos do Sol em um ano; não aceita leitura, nome, hora nem arquivo.</translation>
    </message>
    <message>
        <source>--time goes with --reading.</source>
        <translation>--time só pode ser usado com --reading.</translation>
    </message>
    <message>
        <source>--text prints one saved reading; it takes no other reading, name or file.</source>
        <translation>--text exibe uma leitura salva; não aceita outra leitura, nome nem arquivo.</translation>
    </message>
    <message>
        <source>--reading prints a reading; it opens no file.</source>
        <translation>--reading exibe uma leitura; não abre nenhum arquivo.</translation>
    </message>
    <message>
        <source>--name goes with --reading.</source>
        <translation>--name só pode ser usado com --reading.</translation>
    </message>
    <message>
        <source>Only one reading file can be opened at a time.</source>
        <translation>Só é possível abrir um arquivo de leitura por vez.</translation>
    </message>
    <message>
        <source>the help could not be written to standard output</source>
        <translation>não foi possível escrever a ajuda na saída padrão</translation>
    </message>
    <message>
        <source>the version could not be written to standard output</source>
        <translation>não foi possível escrever a versão na saída padrão</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Joins the parts of an error message: the program&apos;s name and the message (&quot;zelvane: the year must be...&quot;), or what failed and why (&quot;the reading could not be written to standard output: it is closed&quot;). French puts a no-break space before the colon.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>With --reading: the time of birth; the reading&apos;s sign is the Sun&apos;s then (without it, the Sun&apos;s at noon), and the reading says where the Sun stood. A time the clocks showed twice takes its offset: 02:30+02:00.</source>
        <translation>Com --reading: a hora de nascimento; o signo da leitura é o do Sol nesse momento (sem ela, o do Sol ao meio-dia), e a leitura diz onde o Sol estava. Um horário que ocorreu duas vezes leva seu deslocamento: 02:30+02:00.</translation>
    </message>
    <message>
        <source>With --reading: the time zone of the birth, as the time-zone database names it; the computer&apos;s by default.</source>
        <translation>Com --reading: o fuso horário do nascimento, como o banco de dados de fusos horários o chama; por padrão, o do computador.</translation>
    </message>
    <message>
        <source>the time and place of birth saved in %1 could not be used (%2); the reading is for the day at noon</source>
        <translation>não foi possível usar a hora e o local de nascimento salvos em %1 (%2); a leitura é para o dia ao meio-dia</translation>
    </message>
    <message>
        <source>--zone goes with --reading.</source>
        <translation>--zone só pode ser usado com --reading.</translation>
    </message>
</context>
<context>
    <name>PlaceBox</name>
    <message>
        <source>This computer&apos;s time zone</source>
        <translation>Fuso horário deste computador</translation>
    </message>
</context>
<context>
    <name>PrinterState</name>
    <message>
        <source>The printer &quot;%1&quot; could not be found, so the reading may not have been printed.</source>
        <translation>A impressora “%1” não foi encontrada, então talvez a leitura não tenha sido impressa.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs.</source>
        <translation>Não foi possível imprimir a leitura em “%1”: a impressora não está aceitando trabalhos de impressão.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the printer does not accept print jobs (%2).</source>
        <translation>Não foi possível imprimir a leitura em “%1”: a impressora não está aceitando trabalhos de impressão (%2).</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; has stopped (%2). The reading waits there until the printer is started again.</source>
        <translation>A impressora “%1” parou (%2). A leitura vai aguardar na fila até a impressora voltar a funcionar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused. The reading waits there until the printer is resumed.</source>
        <translation>A impressora “%1” está em pausa. A leitura vai aguardar na fila até a impressão ser retomada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is paused (%2). The reading waits there until the printer is resumed.</source>
        <translation>A impressora “%1” está em pausa (%2). A leitura vai aguardar na fila até a impressão ser retomada.</translation>
    </message>
    <message>
        <source>The print service is not running, so no printer can be found. Do you want to save the reading as a PDF file instead?</source>
        <translation>O serviço de impressão não está em execução, então nenhuma impressora pode ser encontrada. Deseja salvar a leitura como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>The print service is not answering, so the reading cannot be printed now. Do you want to save it as a PDF file instead?</source>
        <translation>O serviço de impressão não está respondendo, então a leitura não pode ser impressa agora. Deseja salvá-la como arquivo PDF em vez disso?</translation>
    </message>
    <message>
        <source>The reading was handed to the printer &quot;%1&quot;, but the print service did not answer when asked whether it prints.</source>
        <translation>A leitura foi entregue à impressora “%1”, mas o serviço de impressão não respondeu quando perguntado se ela está sendo impressa.</translation>
    </message>
    <message>
        <source>The print service stopped after the reading was handed to the printer &quot;%1&quot;, so it may not have been printed.</source>
        <translation>O serviço de impressão parou depois que a leitura foi entregue à impressora “%1”, então talvez ela não tenha sido impressa.</translation>
    </message>
</context>
<context>
    <name>Promotion</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.</source>
        <translation>Leve a marca do seu site para este programa: mais fidelidade e mais visitas. Coloque aqui o nome e o link do seu site. Detalhes em “Ajuda”.</translation>
    </message>
    <message>
        <source>Click Here for more info on co-branding.</source>
        <translation>Clique aqui para saber mais.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Seu próprio negócio na internet, em casa: ganhe dinheiro on-line com este programa personalizado com a marca do seu site. Clique aqui para mais detalhes.</translation>
    </message>
    <message>
        <source>Visit %1, the most popular online astrology discussion board and the best astrology resource</source>
        <translation>Visite %1, o fórum de astrologia mais popular da internet e a melhor fonte sobre astrologia</translation>
    </message>
    <message>
        <source>Programs like this can only be made and maintained with our users&apos; support. The best support is to visit our discussion board %1 regularly and to take part in its discussions and other activities.</source>
        <translation>Programas como este só podem ser criados e mantidos com o apoio de quem os usa. A melhor forma de apoiar é visitar regularmente o nosso fórum %1 e participar das discussões e de outras atividades.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and take part in its discussions and other activities. We cannot support and maintain our programs unless our users visit our board %1.</source>
        <translation>Visite %1 regularmente e participe das discussões e de outras atividades. Só conseguimos dar suporte aos nossos programas e mantê-los se quem os usa visitar o nosso fórum %1.</translation>
    </message>
    <message>
        <source>%1 is a free online forum for all things esoteric. Visiting %1 often helps us develop and maintain this program.</source>
        <translation>%1 é um fórum on-line gratuito sobre tudo o que é esotérico. Visitar %1 com frequência nos ajuda a desenvolver e manter este programa.</translation>
    </message>
    <message>
        <source>Our board %1 needs your help! Just visit %1 regularly and join its discussions and activities. It helps us maintain our programs and develop many more.</source>
        <translation>Nosso fórum %1 precisa da sua ajuda! Basta visitar %1 regularmente e participar das discussões e atividades. Isso nos ajuda a manter nossos programas e a criar muitos outros.</translation>
    </message>
</context>
<context>
    <name>ReadOnlyFile</name>
    <message>
        <source>&quot;%1&quot; is read-only and cannot be replaced. Choose another name.</source>
        <translation>O arquivo “%1” é somente leitura e não pode ser substituído. Escolha outro nome.</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Zelvane reading for %1, born %2</source>
        <translation>Leitura Zelvane para %1, nascimento em %2</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Características do signo solar</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remédio homeopático associado</translation>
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
        <translation>Número da sorte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Dia da sorte</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pedra do signo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Modalidade</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Pessoas famosas</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Traços positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Traços negativos</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemas de saúde</translation>
    </message>
    <message>
        <source>Homeopathy Medicine Name</source>
        <translation>Nome do remédio homeopático</translation>
    </message>
    <message>
        <source>Latin Name</source>
        <translation>Nome em latim</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>Nome em português</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Nome comum</translation>
    </message>
    <message>
        <source>Side Effects</source>
        <translation>Efeitos colaterais</translation>
    </message>
    <message>
        <source>Traditionally used for:</source>
        <translation>Usos tradicionais:</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <source>it holds no birth details at its end</source>
        <translation>não contém os dados de nascimento no final</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>its birth month is not one of the twelve month names</source>
        <translation>o mês de nascimento não corresponde a nenhum dos doze meses do ano</translation>
    </message>
    <message>
        <source>its birth day is not a day from 1 to 31</source>
        <translation>o dia de nascimento não é um dia de 1 a 31</translation>
    </message>
    <message>
        <source>its birth year is not a year from %1 to %2</source>
        <translation>o ano de nascimento não está entre %1 e %2</translation>
    </message>
    <message>
        <source>it holds no name</source>
        <translation>não contém nenhum nome</translation>
    </message>
    <message>
        <source>its birth date, %1 %2, %3, does not exist</source>
        <translation>a data de nascimento, %2 de %1 de %3, não existe</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>seus links simbólicos formam um ciclo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>it became shorter while it was being read</source>
        <translation>ficou menor enquanto era lido</translation>
    </message>
    <message>
        <source>its time of birth, %1, is not a time</source>
        <translation>a hora de nascimento, %1, não é um horário</translation>
    </message>
    <message>
        <source>its place of birth, %1, is not a time zone this computer knows</source>
        <translation>o local de nascimento, %1, não é um fuso horário que este computador conheça</translation>
    </message>
</context>
<context>
    <name>RemedyTable</name>
    <message>
        <source>Iron Phosphate</source>
        <translation>Fosfato de ferro</translation>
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
        <translation>Febre<byte value="xd"/>
Anemia<byte value="xd"/>
Inflamações<byte value="xd"/>
Cansaço<byte value="xd"/>
Dor no peito<byte value="xd"/>
Laringite<byte value="xd"/>
Sangramento nasal</translation>
    </message>
    <message>
        <source>Calcium Phosphate</source>
        <translation>Fosfato de cálcio</translation>
    </message>
    <message>
        <source>Lime Water, Phosphoric Acid</source>
        <translation>Água de cal, ácido fosfórico</translation>
    </message>
    <message>
        <source>Sulphate of Sodium-Glauber&apos;s Salt</source>
        <translation>Sulfato de sódio (sal de Glauber)</translation>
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
        <translation>Problemas no fígado<byte value="xd"/>
Meningite espinhal<byte value="xd"/>
Traumatismos na cabeça<byte value="xd"/>
Problemas mentais<byte value="xd"/>
Verrugas<byte value="xd"/>
Gota crônica</translation>
    </message>
    <message>
        <source>Chloride of Potassium</source>
        <translation>Cloreto de potássio</translation>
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
        <translation>Otite catarral<byte value="xd"/>
Inchaço dos gânglios<byte value="xd"/>
Catarro branco<byte value="xd"/>
Bursite<byte value="xd"/>
Bochecha inchada<byte value="xd"/>
Amigdalite<byte value="xd"/>
Hemorroidas</translation>
    </message>
    <message>
        <source>Natrum Mur</source>
        <translation>Cloreto de sódio</translation>
    </message>
    <message>
        <source>Sodium Chloride</source>
        <translation>Sal de cozinha</translation>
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
        <translation>Irritabilidade<byte value="xd"/>
Suscetibilidade<byte value="xd"/>
Doenças crônicas<byte value="xd"/>
Febre<byte value="xd"/>
Anemia<byte value="xd"/>
Fraqueza logo de manhã<byte value="xd"/>
Hipertireoidismo<byte value="xd"/>
Bócio<byte value="xd"/>
Diabetes</translation>
    </message>
    <message>
        <source>Sodium Phosphate</source>
        <translation>Fosfato de sódio</translation>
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
        <translation>Excesso de ácido lático<byte value="xd"/>
Acidez<byte value="xd"/>
Vômito azedo<byte value="xd"/>
Inflamação na garganta<byte value="xd"/>
Gases<byte value="xd"/>
Cólicas<byte value="xd"/>
Icterícia<byte value="xd"/>
Reumatismo</translation>
    </message>
    <message>
        <source>Silicic Oxide</source>
        <translation>Dióxido de silício</translation>
    </message>
    <message>
        <source>Flint</source>
        <translation>Sílex</translation>
    </message>
    <message>
        <source>Fluoride of Lime</source>
        <translation>Fluoreto de cálcio</translation>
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
        <translation>Gânglios endurecidos<byte value="xd"/>
Varizes<byte value="xd"/>
Bócio<byte value="xd"/>
Sífilis<byte value="xd"/>
Catarata<byte value="xd"/>
Necrose<byte value="xd"/>
Tuberculose<byte value="xd"/>
Lombalgia crônica</translation>
    </message>
    <message>
        <source>Sulphate of Lime / Plaster of Paris</source>
        <translation>Sulfato de cálcio / gesso</translation>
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
Inchaço dos gânglios<byte value="xd"/>
Miomas<byte value="xd"/>
Tumores císticos<byte value="xd"/>
Secreções de muco espessas e com grumos<byte value="xd"/>
Ardência na sola dos pés</translation>
    </message>
    <message>
        <source>Phosphate of Magnesia</source>
        <translation>Fosfato de magnésio</translation>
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
Dores nevrálgicas<byte value="xd"/>
Bócio<byte value="xd"/>
Vertigem<byte value="xd"/>
Insônia por má digestão<byte value="xd"/>
Dor de dente<byte value="xd"/>
Calafrios</translation>
    </message>
    <message>
        <source>Phosphate of Potassium</source>
        <translation>Fosfato de potássio</translation>
    </message>
    <message>
        <source>Kali Phos</source>
        <translation>Kali Phos</translation>
    </message>
    <message>
        <source>Potassium Sulphate</source>
        <translation>Sulfato de potássio</translation>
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
        <translation>Inflamação<byte value="xd"/>
Dores de cabeça reumáticas<byte value="xd"/>
Caspa<byte value="xd"/>
Eczema</translation>
    </message>
    <message>
        <source>Homeopathy holds that its remedies seldom have side effects, and regards a passing aggravation of the symptoms as a sign that the remedy is acting. Symptoms that worsen or last belong with a doctor.</source>
        <translation>Para a homeopatia, seus remédios quase não têm efeitos colaterais, e uma piora passageira indica que o remédio está agindo. Se os sintomas piorarem ou persistirem, procure um médico.</translation>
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
        <translation>Síndrome do túnel do carpo<byte value="xd"/>
Artrose<byte value="xd"/>
Osteoporose<byte value="xd"/>
Dor nas costas<byte value="xd"/>
Insônia<byte value="xd"/>
Alergias<byte value="xd"/>
Crianças anêmicas, irritadiças e com pouco tônus muscular<byte value="xd"/>
Dor de cabeça</translation>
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
        <translation>Fraqueza<byte value="xd"/>
Transpiração excessiva<byte value="xd"/>
Sensibilidade ao frio<byte value="xd"/>
Nervosismo<byte value="xd"/>
Inquietação<byte value="xd"/>
Agitação<byte value="xd"/>
Abscessos<byte value="xd"/>
Convulsões<byte value="xd"/>
Dores de cabeça crônicas<byte value="xd"/>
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
        <translation>Problemas nervosos<byte value="xd"/>
Prostração<byte value="xd"/>
Fraqueza<byte value="xd"/>
Cansaço<byte value="xd"/>
Depressão<byte value="xd"/>
Gangrena<byte value="xd"/>
Tumor maligno<byte value="xd"/>
Ansiedade<byte value="xd"/>
Vista fraca<byte value="xd"/>
Mau hálito<byte value="xd"/>
Diarreia</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1 is a link to &quot;%2&quot;, which already exists.
Do you want to replace &quot;%2&quot;?</source>
        <translation>%1 é um link para “%2”, que já existe.
Deseja substituir “%2”?</translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>it is not RTF</source>
        <translation>não é RTF</translation>
    </message>
    <message>
        <source>it goes on after its last group is closed</source>
        <translation>continua depois que o último grupo é fechado</translation>
    </message>
    <message>
        <source>it is nested deeper than %1 groups</source>
        <translation>tem mais de %1 níveis de grupos aninhados</translation>
    </message>
    <message>
        <source>it ends before all its groups are closed</source>
        <translation>termina antes que todos os grupos sejam fechados</translation>
    </message>
    <message>
        <source>it could fill more than %1 pages</source>
        <translation>poderia ocupar mais de %1 páginas</translation>
    </message>
</context>
<context>
    <name>SaveTarget</name>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>seus links simbólicos formam um ciclo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist</source>
        <translation>é um link para “%1”, que não existe</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>é %1, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, %2, not a regular file</source>
        <translation>é um link para “%1”, %2, não um arquivo comum</translation>
    </message>
</context>
<context>
    <name>SignTable</name>
    <message>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, you step forward and act, and you love to be the first to try something new. You are direct and honest, and people always know where they stand with you. Challenges excite rather than frighten you, and your confidence and drive can lift a whole group into action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce back from setbacks faster than almost anyone. Your enthusiasm is infectious and your optimism carries you through hard times. You are independent, dynamic and adventurous, a natural leader who thrives on competition and fresh starts. Friends value your warmth and readiness to defend the underdog.</source>
        <translation>Você tem espírito pioneiro e transborda energia, coragem e entusiasmo. Quando os outros hesitam, você dá um passo à frente e age, e adora experimentar as novidades antes de todo mundo. Você fala com franqueza e honestidade, e as pessoas sempre sabem em que pé estão com você. Os desafios mais empolgam do que assustam você, e sua confiança e sua garra são capazes de pôr um grupo inteiro em ação. Você tem um coração generoso e perdoa depressa, raramente guarda rancor e se recupera dos reveses mais rápido do que quase todo mundo. Seu entusiasmo é contagiante, e seu otimismo leva você adiante nos tempos difíceis. Você tem independência, dinamismo e espírito de aventura, além de um talento natural para liderar, e se sente em casa na competição e nos recomeços. Quem convive com você valoriza seu calor humano e sua disposição para defender quem está em desvantagem.</translation>
    </message>
    <message>
        <source>You may be impatient and impulsive, rushing into things without thinking them through. Your temper can flare up quickly, and although it usually cools just as fast, your sharp words may hurt people more than you realise. You can be headstrong and self-centred, wanting things done your way and right now. Routine bores you, so you may start many projects and finish few of them. At times you are reckless, taking needless risks, and you can be bossy or aggressive when others do not keep up with your pace. Learning to pause, listen and show patience will help you turn your energy into lasting success.</source>
        <translation>Você pode agir com impaciência e impulsividade, mergulhando nas coisas sem pensar bem nelas. Seu gênio pode explodir num instante e, embora costume esfriar com a mesma rapidez, suas palavras afiadas podem magoar as pessoas mais do que você imagina. Você pode mostrar teimosia e egocentrismo, querendo tudo do seu jeito e para agora. A rotina entedia você, por isso talvez comece muitos projetos e termine poucos. Às vezes você é imprudente e corre riscos desnecessários, e pode querer mandar em todo mundo ou reagir com agressividade quando os outros não acompanham o seu ritmo. Aprender a fazer uma pausa, a ouvir e a ter paciência vai ajudar você a transformar sua energia em sucesso duradouro.</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leão, Sagitário</translation>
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
        <translation>Áries rege a cabeça e o rosto, e quem nasce sob este signo pode ter tendência a dores de cabeça, enxaquecas, congestão na cabeça e sinusite, muitas vezes provocadas por estresse, pressa, tensão e excesso de trabalho.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Touro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vênus</translation>
    </message>
    <message>
        <source>You are dependable, patient and practical, a steady rock that others can lean on. Once you set your mind on a goal you work towards it with quiet determination, and you seldom give up halfway. You are loyal and devoted to the people you love, and your affection is warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep appreciation of good food, music, art and nature. You are sensible with money and you like to build a secure home and a solid future. Your calm and gentle manner puts others at ease, and you have a natural talent for making things grow, whether a garden, a business or a friendship. Your earthy common sense and your easy good humour make you a wonderful friend and a faithful partner for life.</source>
        <translation>Você é confiável e paciente, tem senso prático e é uma rocha firme em que os outros podem se apoiar. Quando coloca uma meta na cabeça, você trabalha por ela com uma determinação tranquila e raramente desiste no meio do caminho. Você é leal e se dedica às pessoas que ama, e seu afeto é caloroso, sincero e duradouro. Você tem um senso apurado de beleza e conforto e aprecia profundamente a boa comida, a música, a arte e a natureza. Você lida com o dinheiro com bom senso e gosta de construir um lar seguro e um futuro sólido. Seu jeito calmo e gentil deixa os outros à vontade, e você tem um talento natural para fazer as coisas crescerem, seja um jardim, um negócio ou uma amizade. Seu bom senso, sempre com os pés no chão, e seu bom humor descontraído fazem de você uma companhia maravilhosa e um amor fiel para a vida toda.</translation>
    </message>
    <message>
        <source>You may be stubborn and inflexible, refusing to budge once you have made up your mind. Change unsettles you, and you can cling to old habits that no longer serve you. You can be possessive with people and with things, and jealousy may surface when you feel insecure. Your love of comfort may turn into laziness or self-indulgence, especially with food. When provoked too far, your anger can erupt with force.</source>
        <translation>Você pode ser inflexível e cabeça-dura, sem arredar pé depois que toma uma decisão. As mudanças tiram você do eixo, e você pode se apegar a velhos hábitos que já não lhe fazem bem. Você pode ter um lado possessivo com as pessoas e com as coisas, e o ciúme pode aparecer quando bate a insegurança. Seu amor pelo conforto pode virar preguiça ou exagero, principalmente à mesa. Quando alguém passa dos limites com você, sua raiva pode explodir com força.</translation>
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
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricórnio, Virgem</translation>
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
        <translation>Fixa</translation>
    </message>
    <message>
        <source>Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a balanced diet and regular exercise are important. Taurus people often have a strong constitution and recover steadily, but they may ignore early warning signs, and should take good care of the throat in cold and damp weather.</source>
        <translation>Touro rege a garganta, o pescoço e a tireoide, por isso quem é deste signo pode ter tendência a resfriados, tosse, dor de garganta, amigdalite e pescoço rígido e dolorido, principalmente em fases de cansaço ou esgotamento. Uma tireoide lenta e o grande amor pela comida farta e pesada podem levar a problemas de peso, por isso uma alimentação equilibrada e exercícios regulares são importantes. As pessoas de Touro costumam ter uma constituição forte e se recuperam em ritmo firme e constante, mas podem ignorar os primeiros sinais de alerta e devem cuidar bem da garganta no tempo frio e úmido.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <source>You are quick-witted, curious and endlessly adaptable. Your mind is always busy, gathering ideas, facts and news, and you love to share what you learn with others. You are a brilliant communicator, lively and amusing, and you can talk easily with people from every walk of life. Variety is the spice of your life, and you handle change and new situations with ease and good humour. You are versatile and clever, able to juggle several tasks and interests at once. Your youthful spirit keeps you young at heart whatever your age, and your charm and sense of fun make you popular company. You are open-minded and inventive, always ready to see both sides of a question, and your talent for words can make you a gifted writer, teacher or speaker.</source>
        <translation>Você tem raciocínio rápido, muita curiosidade e uma capacidade infinita de adaptação. Sua mente está sempre ocupada, reunindo ideias, fatos e novidades, e você adora compartilhar com os outros o que aprende. Você se comunica de forma brilhante, com vivacidade e graça, e conversa com facilidade com pessoas de todos os meios. A variedade é o tempero da sua vida, e você lida com mudanças e situações novas com facilidade e bom humor. Você é versátil e inteligente, capaz de dar conta de várias tarefas e interesses ao mesmo tempo. Seu espírito jovial mantém seu coração jovem, seja qual for a sua idade, e seu charme e seu jeito divertido fazem de você uma companhia disputada. Você tem a mente aberta e muita inventividade, e sempre consegue ver os dois lados de uma questão; com seu talento para as palavras, você pode brilhar na escrita, no ensino ou falando em público.</translation>
    </message>
    <message>
        <source>You may be restless and easily bored, jumping from one interest to the next without seeing things through. Your mind moves so fast that you can seem scattered, superficial or unreliable to others. You can be inconsistent and changeable, saying one thing today and another tomorrow, which can leave people unsure where they stand. At times you may be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to avoid deep feelings can make you appear cool or detached, even when you care deeply.</source>
        <translation>Você pode sentir inquietação e se entediar com facilidade, pulando de um interesse para outro sem levar as coisas até o fim. Sua mente é tão rápida que, aos olhos dos outros, você pode parecer superficial, pouco confiável ou com a cabeça em mil lugares. Você pode ser inconstante e instável, dizendo uma coisa hoje e outra amanhã, o que deixa as pessoas sem saber em que pé estão com você. Às vezes, a ansiedade e o nervosismo tomam conta de você, e você pode falar demais ou fazer fofoca. A tendência a fugir de sentimentos profundos pode fazer você parecer distante e indiferente, mesmo quando se importa de verdade.</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Aquário, Libra</translation>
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
        <translation>Mutável</translation>
    </message>
    <message>
        <source>Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm daily routines help them greatly.</source>
        <translation>Gêmeos rege os ombros, os braços, as mãos e os pulmões, além do sistema nervoso. Quem nasce sob este signo pode ter tendência a infecções respiratórias, bronquite, tosse e resfriados, e a dores ou lesões nos ombros e nos braços. A mente sempre agitada pode sobrecarregar os nervos, causando ansiedade, inquietação e sono ruim. Ar puro, bastante descanso e uma rotina tranquila ajudam muito.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <source>You are caring, protective and deeply loyal, with a great gift for making people feel at home. Family and home life mean everything to you, and you will go to any length to look after the people you love. You are highly intuitive and sensitive to the moods and needs of others, often knowing what they feel before they speak. Your sympathy and kindness make you a natural nurturer, and friends turn to you for comfort in difficult times. You have a rich imagination and a long memory, and you treasure traditions, keepsakes and the past. You are shrewd and careful with money, and you are tenacious: once you take hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior lies great emotional strength and courage, especially when loved ones are threatened. Your warmth turns any house into a true home where everyone feels welcome and safe.</source>
        <translation>Você é uma pessoa carinhosa, protetora e profundamente leal, com um dom especial para fazer qualquer pessoa se sentir em casa. A família e a vida no lar são tudo para você, e você faz o que for preciso para cuidar de quem ama. Você tem uma intuição aguçada e é sensível ao humor e às necessidades dos outros, e muitas vezes sabe o que eles sentem antes mesmo que digam uma palavra. Sua compaixão e sua bondade dão a você um talento natural para cuidar, e as pessoas próximas procuram o seu colo nos momentos difíceis. Você tem uma imaginação fértil e uma memória longa, e valoriza as tradições, os objetos de estimação e o passado. Você é perspicaz e tem cuidado com o dinheiro, e também é tenaz: quando se agarra a alguma coisa, dificilmente a solta. Por trás de um jeito às vezes tímido ou reservado, há uma grande força emocional e muita coragem, principalmente quando as pessoas que você ama estão em perigo. Seu calor humano transforma uma simples casa em um verdadeiro lar, onde as pessoas se sentem acolhidas e seguras.</translation>
    </message>
    <message>
        <source>You may be moody and over-sensitive, taking offence easily and brooding over small slights. Your moods can change like the tides, and others may find it hard to know how you will react. When hurt, you tend to withdraw into your shell rather than speak openly, and become defensive or sulky. You may cling too tightly to people and to the past, and your protectiveness can turn into possessiveness or smothering. Worry is a constant companion, and you imagine problems that never come. You can also be manipulative when insecure, using guilt or self-pity to get your way.</source>
        <translation>Você pode ter um humor instável e uma sensibilidade excessiva, ofender-se com facilidade e ficar remoendo pequenas desfeitas. Seu humor pode mudar como as marés, e os outros podem ter dificuldade de prever como você vai reagir. Quando algo machuca você, sua tendência é se fechar na sua concha em vez de falar abertamente, e você pode ficar na defensiva ou fazer cara feia. Você pode se apegar demais às pessoas e ao passado, e seu instinto de proteção pode virar possessividade ou sufocar quem está por perto. A preocupação é uma companheira constante, e você imagina problemas que nunca chegam. Quando se sente sem chão, você também pode manipular os outros, usando a culpa ou a autopiedade para conseguir o que quer.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Peixes, Escorpião</translation>
    </message>
    <message>
        <source>Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell</source>
        <translation>Tom Cruise, Harrison Ford, Nikola Tesla, Princesa Diana, George Orwell</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Pérola</translation>
    </message>
    <message>
        <source>Cancer rules the breasts and stomach, and its natives may be prone to digestive problems such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the stomach, so calm meals and a simple diet keep them well.</source>
        <translation>Câncer rege os seios e o estômago, e quem nasce sob este signo pode ter tendência a problemas digestivos como indigestão, gastrite e úlcera no estômago. Preocupações e aborrecimentos vão direto para o estômago, por isso refeições tranquilas e uma alimentação simples ajudam a manter a saúde em dia.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>You are warm-hearted, generous and full of life, with a natural radiance that draws people to you. Like the Sun that rules your sign, you love to shine, and you bring light and warmth wherever you go. You are confident, proud and dignified, a born leader who takes charge easily and inspires loyalty in others. You have a big heart and a generous spirit, and you love to give, to entertain and to make others happy. Your creativity and flair for drama make you a gifted performer or artist. You are honest and loyal, and once you give your friendship or your love it is given wholeheartedly. You have great courage and strength of will, and you face trouble with optimism and style. Your enthusiasm is infectious, and you have a wonderful ability to lift people&apos;s spirits and make them believe in themselves. You enjoy the good things of life and you are playful and affectionate. You set high standards, you keep your promises, and you defend those who depend on you with the courage of a lion.</source>
        <translation>Você tem calor humano e generosidade e transborda vitalidade, com um brilho natural que atrai as pessoas. Como o Sol, que rege o seu signo, você adora brilhar e leva luz e calor aonde quer que vá. Você tem autoconfiança, orgulho e dignidade, e nasceu para liderar: assume o comando com facilidade e inspira lealdade nos outros. Você tem um coração enorme e um espírito generoso, e adora presentear, receber bem e fazer os outros felizes. Sua criatividade e seu talento dramático dão a você um dom especial para os palcos e para a arte. A honestidade e a lealdade fazem parte de você, e, quando oferece sua amizade ou seu amor, você se entrega de corpo e alma. Você tem muita coragem e força de vontade, e enfrenta os problemas com otimismo e estilo. Seu entusiasmo é contagiante, e você tem uma capacidade maravilhosa de levantar o ânimo das pessoas e fazê-las acreditar em si mesmas. Você aproveita as coisas boas da vida, gosta de brincar e demonstra carinho com facilidade. Você tem padrões elevados, cumpre suas promessas e defende quem depende de você com a coragem de um leão.</translation>
    </message>
    <message>
        <source>You may be proud and vain, needing admiration and attention to feel truly happy. When you are not at the centre of things, you can become sulky or feel slighted. You can be bossy and domineering, assuming your way is the only right way, and you may find it hard to admit mistakes. Your generosity can tip into extravagance, and you may overspend to keep up appearances. At times you can be arrogant, stubborn or patronising, and your pride is easily wounded by criticism. Flattery may sway you more than it should. Learning to share the spotlight and to listen will make your natural leadership even stronger and win you the respect you deserve.</source>
        <translation>Você pode pecar pelo orgulho e pela vaidade, precisando de admiração e atenção para se sentir realmente feliz. Quando não está no centro das atenções, você pode ficar de mau humor ou sentir que não lhe dão o devido valor. Você pode querer mandar em tudo e dominar os outros, achando que o seu jeito é o único certo, e pode ter dificuldade de admitir os próprios erros. Sua generosidade pode virar extravagância, e você pode gastar demais para manter as aparências. Às vezes, você pode ser arrogante, cabeça-dura ou condescendente, e seu orgulho se fere facilmente com as críticas. A bajulação pode influenciar você mais do que deveria. Aprender a dividir os holofotes e a ouvir vai tornar sua liderança natural ainda mais forte e conquistar para você o respeito que merece.</translation>
    </message>
    <message>
        <source>8, 9</source>
        <translation>8, 9</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Áries, Sagitário</translation>
    </message>
    <message>
        <source>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</source>
        <translation>Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <source>Leo rules the heart, the back and the spine, so its natives may be prone to back pain, spinal trouble and heart and circulation problems. Their great energy and pride can lead to over-strain, as they push on when they should rest. In later years there may be a risk of heart attacks, so moderation, exercise, good posture and relaxation are wise habits.</source>
        <translation>Leão rege o coração, as costas e a coluna, por isso quem nasce sob este signo pode ter tendência a dores nas costas, problemas de coluna e problemas cardíacos e de circulação. A grande energia e o orgulho dessas pessoas podem levar ao esforço excessivo, pois elas seguem em frente quando deveriam descansar. Com a idade, pode haver risco de infarto, por isso moderação, exercícios, boa postura e relaxamento são hábitos sábios.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <source>You are practical, modest and hard-working, with a sharp and analytical mind. You notice the details that others miss, and you take pride in doing every job well. You are reliable and conscientious, always ready to be of service and to help others in practical ways. Your thinking is clear and logical, and you are skilled at solving problems and bringing order to chaos. You are tidy and well organised, with high standards. Loyal and sincere, you show your love through quiet acts of care rather than grand gestures.</source>
        <translation>Você tem senso prático e modéstia, trabalha com afinco e tem uma mente afiada e analítica. Você percebe os detalhes que escapam aos outros e se orgulha de fazer bem cada trabalho. Você é confiável e leva suas responsabilidades a sério, sempre com disposição para servir e ajudar os outros de forma prática. Seu raciocínio é claro e lógico, e você tem habilidade para resolver problemas e pôr ordem no caos. Você gosta de tudo arrumado e bem organizado e tem padrões elevados. Com lealdade e sinceridade, você demonstra seu amor por meio de pequenos cuidados discretos, e não de grandes gestos.</translation>
    </message>
    <message>
        <source>You may be overly critical of yourself and others, and your high standards can turn into fussiness or perfectionism. You tend to worry too much, especially about your health. You can be shy, reserved and slow to show your feelings, and at times you seem cold or nagging. Learning to relax and accept imperfection will bring you peace.</source>
        <translation>Você pode se cobrar demais e criticar demais os outros, e seus padrões elevados podem virar implicância ou perfeccionismo. Você tende a se preocupar demais, principalmente com a saúde. A timidez e a reserva podem fazer você demorar a mostrar o que sente, e às vezes você pode passar uma impressão de frieza ou parecer que vive reclamando. Aprender a relaxar e a aceitar a imperfeição vai trazer paz para você.</translation>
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
        <translation>Capricórnio, Touro</translation>
    </message>
    <message>
        <source>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</source>
        <translation>Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Safira</translation>
    </message>
    <message>
        <source>Virgo rules the intestines and the nervous system, so its natives may be prone to indigestion, colitis, constipation and bowel complaints. Worry and nervous tension often upset their digestion. A plain, wholesome diet, regular meals and time to unwind are the best medicine for the anxious Virgo.</source>
        <translation>Virgem rege os intestinos e o sistema nervoso, por isso quem nasce sob este signo pode ter tendência a indigestão, colite, prisão de ventre e problemas intestinais. A preocupação e a tensão nervosa costumam atrapalhar a digestão. Uma alimentação simples e saudável, refeições em horários regulares e tempo para relaxar são o melhor remédio para a alma ansiosa de Virgem.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>You are charming, diplomatic and fair-minded, with a natural gift for bringing people together. You have a strong sense of justice and you always try to see both sides of any question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm tense situations with tact, warmth and grace. You have excellent taste and a love of beauty, art, music and elegant surroundings. Partnership is central to your life, and you are a considerate, romantic and devoted partner. You are sociable, intelligent and thoughtful, and others value your balanced judgement and your gentle, cooperative spirit. Your kindness and courtesy make people feel respected, and you bring a sense of grace and style to all you do.</source>
        <translation>Você tem charme, diplomacia e imparcialidade, além de um dom natural para aproximar as pessoas. Você tem um forte senso de justiça e sempre procura ver os dois lados de qualquer questão. A harmonia é muito importante para você, e você tem o talento de promover a paz, acalmando situações tensas com tato, calor humano e graça. Você tem um gosto excelente e ama a beleza, a arte, a música e os ambientes elegantes. A vida a dois ocupa um lugar central para você, e nos relacionamentos você demonstra consideração, romantismo e dedicação. Você é sociável e inteligente, pensa antes de agir, e os outros valorizam seu julgamento equilibrado e seu espírito gentil e cooperativo. Sua bondade e sua cortesia fazem as pessoas se sentirem respeitadas, e você dá um toque de elegância e estilo a tudo o que faz.</translation>
    </message>
    <message>
        <source>You may be indecisive, weighing up every option for so long that chances slip away. Your wish to please can make you avoid conflict at any cost, even when you should stand firm. You can be easily influenced by others and may depend too much on a partner for your happiness. At times you may be vain, superficial or lazy, and you can sulk when life is not pleasant.</source>
        <translation>Você pode sofrer com a indecisão, pesando cada opção por tanto tempo que as oportunidades acabam escapando. Seu desejo de agradar pode levar você a evitar conflitos a qualquer custo, mesmo quando deveria se manter firme. Você pode se deixar influenciar facilmente pelos outros e depender demais de alguém para ser feliz. Às vezes, a vaidade, a superficialidade ou a preguiça podem falar mais alto, e você pode ficar de cara amarrada quando a vida não está agradável.</translation>
    </message>
    <message>
        <source>6, 9</source>
        <translation>6, 9</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Aquário, Gêmeos</translation>
    </message>
    <message>
        <source>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</source>
        <translation>Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <source>Libra rules the kidneys, the lumbar region of the lower back and the buttocks, and it also has a strong link with the skin. Natives may be prone to kidney and bladder complaints, aches in the lumbar region and lower back, and skin problems such as rashes and spots. Any imbalance in their lives, whether rich food and sweets or stress and discord, tends to show up first in the kidneys or the skin. Plenty of water, moderation and a calm life keep them well.</source>
        <translation>Libra rege os rins, a região lombar e as nádegas, e também tem uma forte ligação com a pele. Quem nasce sob este signo pode ter tendência a problemas nos rins e na bexiga, dores na região lombar e na parte baixa das costas, e problemas de pele como irritações e espinhas. Qualquer desequilíbrio na vida dessas pessoas, seja por comida pesada e doces, seja por estresse e desentendimentos, costuma aparecer primeiro nos rins ou na pele. Muita água, moderação e uma vida tranquila ajudam a manter a saúde em dia.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutão e Marte</translation>
    </message>
    <message>
        <source>You are intense, passionate and powerful, with deep feelings and an iron will. Once you commit yourself to a goal or a person, your determination and loyalty are unshakeable. You have sharp insight and a keen instinct for the truth, and you can see through pretence and get to the heart of any matter. You are brave and resourceful, able to face crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. You are fiercely protective of those you love, and you never forget a kindness. You have great self-control and the power to transform yourself and your surroundings. Your courage, depth and strength of purpose make you a formidable ally and a devoted friend.</source>
        <translation>Você tem intensidade, paixão e força, com sentimentos profundos e uma vontade de ferro. Quando se compromete com um objetivo ou com uma pessoa, sua determinação e sua lealdade são inabaláveis. Você tem uma percepção aguçada e um faro apurado para a verdade, e consegue enxergar além das aparências e chegar ao cerne de qualquer questão. Você tem coragem e jogo de cintura, e é capaz de enfrentar crises com calma e de se reerguer depois dos reveses. Sua personalidade magnética atrai as pessoas. Você protege com unhas e dentes quem ama e nunca esquece uma gentileza. Você tem grande autocontrole e o poder de se transformar e de transformar tudo à sua volta. Sua coragem, sua profundidade e sua firmeza de propósito fazem de você alguém formidável para se ter ao lado e uma presença fiel na vida de quem você ama.</translation>
    </message>
    <message>
        <source>You may be jealous and possessive, finding it hard to trust others fully. Your strong feelings can turn into resentment, and you may hold a grudge for years or seek to get even when hurt. You can be secretive and suspicious, hiding your true thoughts while probing into the lives of others. At times you may be controlling, manipulative or stubborn, and your sharp tongue can sting badly. Your intensity may lead you to extremes, and learning to forgive and let go will bring you far greater peace of mind.</source>
        <translation>O ciúme e a possessividade podem aparecer, e você tem dificuldade de confiar totalmente nos outros. Seus sentimentos intensos podem virar ressentimento, e você pode guardar rancor por anos ou querer dar o troco depois de uma mágoa. Você pode guardar segredos e desconfiar de tudo, escondendo o que realmente pensa enquanto investiga a vida dos outros. Às vezes, você pode querer controlar tudo, manipular as situações ou teimar sem motivo, e sua língua afiada pode ferir bastante. Sua intensidade pode levar você a extremos, e aprender a perdoar e a deixar para trás vai lhe trazer muito mais paz de espírito.</translation>
    </message>
    <message>
        <source>2, 4</source>
        <translation>2, 4</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordô e preto</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Câncer, Peixes</translation>
    </message>
    <message>
        <source>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</source>
        <translation>Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <source>Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to infections of the urinary tract and bladder, and to disorders of the sexual and reproductive organs. Suppressed emotions can also affect their health, so a healthy outlet for strong feelings helps.</source>
        <translation>Escorpião rege os órgãos sexuais e o trato urinário. Quem nasce sob este signo pode ter tendência a infecções urinárias e na bexiga e a distúrbios dos órgãos sexuais e reprodutores. Emoções reprimidas também podem afetar a saúde, por isso ajuda muito encontrar uma forma saudável de extravasar os sentimentos intensos.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. Freedom is precious to you, and you long to explore new places, new ideas and new ways of living. You are honest and straightforward, and you say what you think with refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. You are generous and broad-minded, tolerant of different views and always willing to give people the benefit of the doubt. You have a philosophical turn of mind and a deep interest in learning, travel, religion and the meaning of life. Your faith in the future helps you bounce back from disappointment, and you often seem to be blessed with good luck. You are sporty and love the open air. You are loyal to your ideals and you aim high, like the archer of your sign, always reaching for the next horizon and sharing your joy.</source>
        <translation>Você é otimista, tem espírito aventureiro e transborda alegria, com um amor generoso pela vida. A liberdade é preciosa para você, e você sonha em explorar novos lugares, novas ideias e novas maneiras de viver. Você age com honestidade e sem rodeios, e diz o que pensa com uma franqueza revigorante. Seu entusiasmo e seu senso de humor fazem de você uma companhia maravilhosa. Você tem generosidade e a mente aberta, é tolerante com opiniões diferentes e sempre dá às pessoas o benefício da dúvida. Você tem uma inclinação filosófica e um profundo interesse pelo conhecimento, pelas viagens, pela religião e pelo sentido da vida. Sua fé no futuro ajuda você a se recuperar das decepções, e muitas vezes a sorte parece sorrir para você. Você gosta de esportes e adora atividades ao ar livre. Você é fiel aos seus ideais e mira alto, como o arqueiro do seu signo, sempre em busca do próximo horizonte e compartilhando sua alegria.</translation>
    </message>
    <message>
        <source>You may be restless and careless, promising more than you can deliver. Your honesty can be rather tactless, and you may hurt others with blunt remarks without meaning to. You can be impatient with routine and detail, and you may dislike being tied down by responsibilities or commitments. At times you may be reckless with money or take foolish gambles, trusting too much to luck.</source>
        <translation>A inquietação e o descuido podem levar você a prometer mais do que consegue cumprir. Sua honestidade pode ter pouco tato, e você pode magoar os outros sem querer com comentários diretos demais. Você pode perder a paciência com a rotina e com os detalhes, e pode detestar que responsabilidades ou compromissos limitem sua liberdade. Às vezes, você pode ser imprudente com o dinheiro ou fazer apostas insensatas, confiando demais na sorte.</translation>
    </message>
    <message>
        <source>5, 7</source>
        <translation>5, 7</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Áries, Leão</translation>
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
        <translation>Sagitário rege os quadris, as coxas e o fígado, por isso quem nasce sob este signo pode ter tendência a problemas nessas regiões. O gosto pela boa comida, pelo vinho e pela vida farta pode sobrecarregar o fígado, e com a idade pode surgir dificuldade para controlar o peso. Dor ciática, dores nos quadris e nas coxas e gota também são queixas tradicionais de Sagitário. Moderação à mesa, exercícios regulares ao ar livre e descanso e sono suficientes ajudam essas pessoas a manter a forma, o bom humor e a vitalidade até a velhice.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricórnio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>You are ambitious, disciplined and hard-working, with a strong sense of duty and responsibility. You set yourself clear goals and climb steadily towards them, patient enough to wait for lasting success. You are practical and realistic, with sound judgement and a talent for organisation and management. Others trust you because you are reliable, prudent and true to your word. You have great self-control and endurance, and you can cope with difficulties that would defeat others. Beneath your serious exterior lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family and friends. You respect tradition and experience, and you often grow happier, more relaxed and more successful as you grow older.</source>
        <translation>Você tem ambição, disciplina e disposição para o trabalho, além de um forte senso de dever e de responsabilidade. Você estabelece metas claras e avança rumo a elas passo a passo, com paciência para esperar por um sucesso duradouro. Você é realista e tem senso prático, bom discernimento e talento para organizar e administrar. As pessoas contam com você porque você é confiável, prudente e cumpre o que promete. Você tem grande autocontrole e resistência, e consegue enfrentar dificuldades que derrubariam outras pessoas. Por trás do seu jeito sério, existe um senso de humor seco e espirituoso e um coração caloroso e leal, dedicado à família e às amizades. Você respeita a tradição e a experiência, e muitas vezes ganha felicidade, leveza e sucesso com o passar dos anos.</translation>
    </message>
    <message>
        <source>You may be too serious and reserved, finding it hard to relax and enjoy life. Your ambition can make you cold or calculating, and you may put work and status before people. You can be pessimistic and prone to gloomy moods, expecting the worst and worrying about the future. At times you are stubborn, rigid and set in your ways, suspicious of new ideas. You may be stingy with money or with praise, and you can be a harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy the journey will bring you much more happiness.</source>
        <translation>A seriedade e a reserva podem pesar demais, e você pode ter dificuldade de relaxar e aproveitar a vida. Sua ambição pode deixar você calculista e distante, e você pode colocar o trabalho e o status acima das pessoas. Você pode ser pessimista e ter tendência a um humor sombrio, esperando sempre o pior e se preocupando com o futuro. Às vezes, você se fecha nos próprios hábitos com teimosia e rigidez e desconfia das ideias novas. Você pode economizar demais, tanto no dinheiro quanto nos elogios, e pode julgar a si e aos outros com dureza. Aprender a rir, a demonstrar carinho e a curtir o caminho vai trazer muito mais felicidade para você.</translation>
    </message>
    <message>
        <source>8, 2</source>
        <translation>8, 2</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Touro, Virgem</translation>
    </message>
    <message>
        <source>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</source>
        <translation>Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, Tiger Woods, Richard Nixon</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.</source>
        <translation>Capricórnio rege os joelhos, as articulações, os ossos, a pele e os dentes. Quem nasce sob este signo pode ter tendência a reumatismo, artrite e articulações rígidas ou doloridas, além de lesões no joelho, problemas dentários e pele seca. O calor e exercícios leves ajudam a manter a flexibilidade.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <source>You are original, independent and forward-looking, with a mind full of new and inventive ideas. You are a true individualist who follows your own path and is not afraid to be different. You are friendly and sociable, and you have a wide circle of friends from every background. You care deeply about humanity and the common good, and you are drawn to causes that can make the world a fairer and better place. You are tolerant and open-minded, and you judge people by what they are, not by their status. Your intelligence is sharp and logical, and you have a gift for science, technology and invention. You are loyal and honest as a friend, and you value truth and freedom above all. You are idealistic yet practical enough to turn your vision into reality.</source>
        <translation>Você é original e independente, tem os olhos voltados para o futuro e uma mente cheia de ideias novas e criativas. Você tem um espírito verdadeiramente individualista, segue o próprio caminho e não tem medo de ser diferente. Você é amigável e sociável, e tem um grande círculo de amizades de todas as origens. Você se importa profundamente com a humanidade e com o bem comum, e abraça as causas capazes de tornar o mundo mais justo e melhor. Você é tolerante e tem a mente aberta, e julga as pessoas pelo que elas são, não pela posição que ocupam. Sua inteligência é afiada e lógica, e você tem um dom para a ciência, a tecnologia e as invenções. Nas amizades, você oferece lealdade e honestidade, e valoriza a verdade e a liberdade acima de tudo. Você é idealista, mas tem senso prático suficiente para transformar sua visão em realidade.</translation>
    </message>
    <message>
        <source>You may be detached and aloof, keeping people at arm&apos;s length and finding it hard to express your deeper feelings. Your independence can turn into stubbornness, and once you hold an opinion you may refuse to consider any other view. You can be unpredictable and contrary, rebelling simply for the sake of it or doing the opposite of what is expected. At times you seem rather cold, tactless or eccentric, more interested in ideas and causes than in the people close to you. You may resent any limit on your freedom. Learning to open your heart and to share your feelings as freely as you share your ideas will bring you closer to the people who love you.</source>
        <translation>Você pode se manter à parte, deixando as pessoas a uma distância segura e tendo dificuldade de expressar seus sentimentos mais profundos. Sua independência pode virar teimosia, e, depois que forma uma opinião, você pode se recusar a considerar qualquer outro ponto de vista. Você pode ser imprevisível e do contra, rebelando-se só por rebeldia ou fazendo o oposto do que se espera. Às vezes, você pode transmitir frieza, falta de tato ou excentricidade, e dar mais atenção às ideias e às causas do que às pessoas próximas. Você pode se ressentir de qualquer limite à sua liberdade. Aprender a abrir o coração e a compartilhar seus sentimentos com a mesma liberdade com que compartilha suas ideias vai aproximar você de quem lhe quer bem.</translation>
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
        <translation>Ametista</translation>
    </message>
    <message>
        <source>Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in the calves and varicose veins. Later in life there may be a tendency towards hardening of the arteries, as well as anaemia and low blood pressure. Regular walks help.</source>
        <translation>Aquário rege a circulação, as canelas, as panturrilhas e os tornozelos. Quem nasce sob este signo pode ter tendência a má circulação, mãos e pés frios, tornozelos inchados ou torcidos, cãibras na panturrilha e varizes. Com a idade, pode surgir uma tendência ao endurecimento das artérias, além de anemia e pressão baixa. Caminhadas regulares ajudam.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Netuno e Júpiter</translation>
    </message>
    <message>
        <source>You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive soul. You feel the joys and sorrows of others as if they were your own, and you are always ready to help anyone who is in need. You are kind, tolerant and forgiving, and you rarely judge people harshly. Your rich imagination and artistic gifts can find expression in music, poetry, painting, dance or drama. You are spiritual and romantic, with a dreamy quality that others find enchanting. You are adaptable and easy-going, and you can flow gracefully with life&apos;s changes and surprises. Your selfless devotion and quiet understanding make you a loving partner and a true friend to all who know you.</source>
        <translation>Você tem compaixão, imaginação e uma intuição profunda, além de uma alma delicada e sensível. Você sente as alegrias e as tristezas dos outros como se fossem suas e sempre se dispõe a ajudar quem precisa. Você é gentil e tolerante, sabe perdoar e raramente julga as pessoas com dureza. Sua imaginação fértil e seus dons artísticos podem se expressar na música, na poesia, na pintura, na dança ou no teatro. Você tem espiritualidade e romantismo, e um jeito sonhador que encanta as pessoas. Você é adaptável e de fácil convivência, e sabe fluir com leveza diante das mudanças e das surpresas da vida. Com sua dedicação generosa e sua compreensão silenciosa, você ama com ternura e oferece uma amizade verdadeira a todas as pessoas que conhecem você.</translation>
    </message>
    <message>
        <source>You may be over-sensitive and very easily hurt, retreating into a world of dreams when life becomes too harsh. You can be indecisive and vague, drifting along without a clear direction. Your kindness may make you a soft touch, and others can take advantage of your good nature. At times you may be secretive, moody or self-pitying, and you may try to escape from problems instead of facing them directly and honestly.</source>
        <translation>Sua sensibilidade pode ser excessiva e qualquer coisa pode magoar você; quando a vida fica dura demais, você se refugia num mundo de sonhos. A indecisão e a falta de foco podem deixar você à deriva, sem uma direção clara. Sua bondade pode fazer de você uma presa fácil, e os outros podem se aproveitar da sua boa índole. Às vezes, você pode se fechar em segredos, ter mudanças de humor ou cair na autopiedade, e pode tentar fugir dos problemas em vez de enfrentá-los de forma direta e honesta.</translation>
    </message>
    <message>
        <source>2, 6</source>
        <translation>2, 6</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <source>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</source>
        <translation>Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham Bell</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
    <message>
        <source>Pisces rules the feet and the mucous membranes, so its natives may be prone to foot aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, warm dry feet and enough rest help keep Pisces well.</source>
        <translation>Peixes rege os pés e as mucosas, por isso quem nasce sob este signo pode ter tendência a dores nos pés, calos, joanetes e pés frios. Essas pessoas se resfriam com facilidade e podem sofrer de sinusite e catarro. Retenção de líquidos e inchaço também são comuns. Sapatos confortáveis, pés quentes e secos e descanso suficiente ajudam a manter a saúde de Peixes em dia.</translation>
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
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>%1 at %2, %3 time</source>
        <extracomment>A birth&apos;s date, time and zone: &quot;March 20, 1980 at 14:00, Berlin time&quot;.</extracomment>
        <translation>%1 às %2, horário de %3</translation>
    </message>
    <message>
        <source>%1, %2 time</source>
        <extracomment>A birth&apos;s date and zone, the time not known: &quot;March 20, 1980, Berlin time&quot;.</extracomment>
        <translation>%1, horário de %2</translation>
    </message>
    <message>
        <source>The Sun had entered %1 %2 before the birth, on %3 at %4.</source>
        <extracomment>%1 the reading&apos;s sign, %2 how long before the birth, %3 the day, %4 the time.</extracomment>
        <translation>O Sol havia entrado em %1 %2 antes do nascimento, no dia %3, às %4.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, in %1; born before %3, your Sun was still in %4. A time of birth settles it.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the time of the change, %3 that time alone, %4 the sign before.</extracomment>
        <translation>Nesse dia o Sol entrou em %1 às %2. A leitura considera o Sol ao meio-dia, em %1; se você nasceu antes das %3, seu Sol ainda estava em %4. A hora de nascimento decide.</translation>
    </message>
    <message>
        <source>The Sun had already entered %1 the day before, on %2 at %3.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the day before the birth, %3 the time.</extracomment>
        <translation>O Sol já havia entrado em %1 no dia anterior, em %2, às %3.</translation>
    </message>
    <message>
        <source>The Sun was still in %1: it entered %2 %3 after the birth, on %4 at %5.</source>
        <extracomment>%1 the reading&apos;s sign, %2 the next sign, %3 how long after the birth, %4 the day, %5 the time.</extracomment>
        <translation>O Sol ainda estava em %1: entrou em %2 %3 depois do nascimento, no dia %4, às %5.</translation>
    </message>
    <message>
        <source>On this day the Sun entered %1 at %2. The reading takes the Sun at noon, still in %3; born after %4, your Sun was in %1. A time of birth settles it.</source>
        <extracomment>%1 the next sign, %2 the time of the change, %3 the reading&apos;s sign, %4 that time alone.</extracomment>
        <translation>Nesse dia o Sol entrou em %1 às %2. A leitura considera o Sol ao meio-dia, ainda em %3; se você nasceu depois das %4, seu Sol estava em %1. A hora de nascimento decide.</translation>
    </message>
    <message>
        <source>The Sun had not yet entered %1: it did so the day after, on %2 at %3.</source>
        <extracomment>%1 the next sign, %2 the day after the birth, %3 the time.</extracomment>
        <translation>O Sol ainda não havia entrado em %1: isso aconteceu no dia seguinte, em %2, às %3.</translation>
    </message>
    <message>
        <source>At %1 the Sun stood in %2, at longitude %3°%4&apos;.</source>
        <extracomment>%1 the moment of birth in its zone with the same in UTC, %2 the sign, %3 and %4 the Sun&apos;s ecliptic longitude in degrees and minutes of arc.</extracomment>
        <translation>No momento do nascimento, %1, o Sol estava em %2, a %3°%4&apos; de longitude.</translation>
    </message>
</context>
<context>
    <name>SunSign</name>
    <message>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <source>December</source>
        <translation>dezembro</translation>
    </message>
    <message>
        <source>Born on the cusp of %1 and %2: signs change around this day.</source>
        <translation>Na cúspide entre %1 e %2: o signo muda por volta deste dia.</translation>
    </message>
    <message>
        <source>This reading is not medical advice. Lasting or serious complaints belong with a doctor.</source>
        <translation>Esta leitura não substitui a orientação médica. Em caso de queixas persistentes ou graves, procure atendimento médico.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Informe um dia ou mês válido!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Informe um dia ou mês válido!</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it changed while it was being saved</source>
        <translation>foi alterado enquanto era salvo</translation>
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
        <translation>Mais detalhes aqui</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Seu próprio negócio na internet, em casa: ganhe dinheiro on-line com este programa personalizado com a marca do seu site.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visite-nos em %1</translation>
    </message>
    <message>
        <source>QV Zelvane brings astrology and homeopathy together: it pairs the sun sign under which a person was born with the health tendencies astrology gives that sign, and with the tissue salt that tradition associates with them. Copyright Larkspire Softwares. All rights reserved.</source>
        <translation>O QV Zelvane une astrologia e homeopatia: ele relaciona o signo solar sob o qual cada pessoa nasceu às tendências de saúde que a astrologia atribui a esse signo e ao sal de Schüssler que a tradição associa a elas. Copyright Larkspire Softwares. Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique aqui para visitar %1 agora</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Indique a uma pessoa amiga</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Nome da pessoa amiga</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>E-mail da pessoa amiga</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Indicar agora</translation>
    </message>
    <message>
        <source>Refer a friend now</source>
        <translation>Indicar agora a uma pessoa amiga</translation>
    </message>
    <message>
        <source>Download Larkspire Softwares</source>
        <translation>Downloads da Larkspire</translation>
    </message>
    <message>
        <source>If you have enjoyed QV Zelvane, you will surely like the other programs of Larkspire Softwares. We make a wide range of software on astrology, psychic readings, tarot, numerology and the occult: horoscopes, compatibility reports, card readings, the meaning of names and numbers and much more. Every one of them is simple to use and gives you detailed, personal readings right on your own computer in seconds. Do try them and find out what they reveal for you. And if you like them as much as this one, please share them with your friends and family, so that they can enjoy them too. Thank you for your support!</source>
        <translation>Se você gostou do QV Zelvane, vai adorar os outros programas da Larkspire Softwares. Temos muitos programas de astrologia, vidência, tarô, numerologia e ocultismo: horóscopos, compatibilidade, leitura de cartas, o significado de nomes e números e muito mais. Todos são fáceis de usar e oferecem leituras detalhadas e pessoais no seu computador, em segundos. Experimente e descubra o que eles revelam para você. E, se gostar deles tanto quanto deste, compartilhe-os com as pessoas queridas para que elas também aproveitem. Agradecemos o seu apoio!</translation>
    </message>
    <message>
        <source>Click Here To Visit Larkspire Softwares</source>
        <translation>Visite a Larkspire Softwares</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>No Recent Readings</source>
        <translation>Nenhuma leitura recente</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Open a Zelvane Reading</source>
        <translation>Abrir uma leitura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading (%1)</source>
        <translation>Leitura Zelvane (%1)</translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation>Todos os arquivos (%1)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened as a Zelvane reading: %2.</source>
        <translation>Não foi possível abrir o arquivo “%1” como leitura Zelvane: %2.</translation>
    </message>
    <message>
        <source>The saved text of &quot;%1&quot; could not be read: %2. The reading of its birth details is shown instead.</source>
        <translation>Não foi possível ler o texto salvo de “%1”: %2. Em vez dele, é exibida a leitura feita a partir dos dados de nascimento do arquivo.</translation>
    </message>
    <message>
        <source>%1 sign</source>
        <translation>Signo de %1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>Mês de nascimento</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Dia de nascimento</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Ano de nascimento</translation>
    </message>
    <message>
        <source>&amp;Get My Zelvane Reading</source>
        <translation>&amp;Ver minha leitura Zelvane</translation>
    </message>
    <message>
        <source>Sun Sign Characteristics</source>
        <translation>Características do signo solar</translation>
    </message>
    <message>
        <source>Health Problems</source>
        <translation>Problemas de saúde</translation>
    </message>
    <message>
        <source>Associated Homeopathy Medicine</source>
        <translation>Remédio homeopático associado</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>V&amp;oltar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open Reading...</source>
        <translation>&amp;Abrir leitura...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>Tamanho &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;on-line</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <source>Zelvane brings astrology and homeopathy together. Enter your date of birth below to learn which health tendencies astrology gives your sun sign, and the tissue salt that tradition associates with them.</source>
        <translation>O Zelvane une astrologia e homeopatia. Escolha abaixo sua data de nascimento para descobrir que tendências de saúde a astrologia atribui ao seu signo solar e qual sal de Schüssler a tradição associa a elas.</translation>
    </message>
    <message>
        <source>The time and place of birth saved in &quot;%1&quot; could not be used: %2. The reading is for the day of birth at noon, in this computer&apos;s time zone.</source>
        <translation>Não foi possível usar a hora e o local de nascimento salvos em “%1”: %2. A leitura é para o dia do nascimento ao meio-dia, no fuso horário deste computador.</translation>
    </message>
    <message>
        <source>Time of Birth</source>
        <translation>Hora de nascimento</translation>
    </message>
    <message>
        <source>Place of Birth</source>
        <translation>Local de nascimento</translation>
    </message>
    <message>
        <source>Time of birth</source>
        <translation>Hora de nascimento</translation>
    </message>
    <message>
        <source>Hours and minutes on a 24-hour clock, such as 14:30; empty when not known</source>
        <translation>Horas e minutos no formato de 24 horas, por exemplo 14:30; vazio se não for conhecida</translation>
    </message>
    <message>
        <source>hh:mm, if known</source>
        <extracomment>Shown in the empty time field: the form of a time, and that it may stay empty.</extracomment>
        <translation>hh:mm, se souber</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Local de nascimento</translation>
    </message>
    <message>
        <source>The time zone of the birth: type a city such as Paris or Tokyo, or keep this computer&apos;s</source>
        <translation>O fuso horário do nascimento: digite uma cidade como Paris ou Tóquio, ou mantenha o deste computador</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place this computer knows a time zone for. Please choose the place of birth from the list, or keep this computer&apos;s time zone.</source>
        <translation>Este computador não conhece um fuso horário para “%1”. Escolha o local de nascimento na lista ou mantenha o fuso horário deste computador.</translation>
    </message>
    <message>
        <source>The reading of %1: sun sign %2, remedy %3.</source>
        <translation>A leitura de %1: signo solar %2, remédio %3.</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Zelvane reading</source>
        <translation>Leitura Zelvane</translation>
    </message>
    <message>
        <source>Zelvane reading - %1</source>
        <translation>Leitura Zelvane – %1</translation>
    </message>
    <message>
        <source>The reading could not be printed: the print job did not start.</source>
        <translation>Não foi possível imprimir a leitura: o trabalho de impressão não foi iniciado.</translation>
    </message>
    <message>
        <source>The reading could not be printed on &quot;%1&quot;: the print job did not start.</source>
        <translation>Não foi possível imprimir a leitura em “%1”: o trabalho de impressão não foi iniciado.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this reading?</source>
        <translation>Deseja salvar as alterações feitas nesta leitura?</translation>
    </message>
    <message>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salvar o resultado do seu signo...</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>Texto formatado (RTF)</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>não foi possível criar o PDF</translation>
    </message>
    <message>
        <source>The reading could not be saved to &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar a leitura em “%1”: %2</translation>
    </message>
</context>
<context>
    <name>frmStartup</name>
    <message>
        <source>Application is already running</source>
        <translation>O programa já está em execução.</translation>
    </message>
    <message>
        <source>The reading file &quot;%1&quot; could not be handed to the copy of QV Zelvane that is already running, so it was not opened.</source>
        <translation>Não foi possível passar o arquivo de leitura “%1” para a cópia do QV Zelvane que já está em execução, por isso ele não foi aberto.</translation>
    </message>
</context>
<context>
    <name>modHelp</name>
    <message>
        <source>There may be an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este programa.<byte value="xd"/>Deseja verificar se há atualizações?</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nome da pessoa amiga</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail da pessoa amiga</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Digite dois endereços de e-mail diferentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Digite seu nome.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Digite seu e-mail.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Digite sua mensagem.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Digite o nome da pessoa amiga.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Digite o e-mail da pessoa amiga.</translation>
    </message>
</context>
</TS>
