#include "engine/SignTable.h"
#include "engine/Translatable.h"

namespace modZelvane {

// Famous persons per sign with their birth dates (day month year), all well inside
// the sign's dates:
// Aries: Charlie Chaplin 16 Apr 1889; Marlon Brando 3 Apr 1924; Aretha Franklin 25 Mar 1942;
//   Vincent van Gogh 30 Mar 1853; Sarah Jessica Parker 25 Mar 1965
// Taurus: Audrey Hepburn 4 May 1929; George Clooney 6 May 1961; Orson Welles 6 May 1915;
//   Salvador Dali 11 May 1904; Fred Astaire 10 May 1899
// Gemini: Marilyn Monroe 1 Jun 1926; John F. Kennedy 29 May 1917; Natalie Portman 9 Jun 1981;
//   Ralph Waldo Emerson 25 May 1803; Frank Lloyd Wright 8 Jun 1867
// Cancer: Tom Cruise 3 Jul 1962; Harrison Ford 13 Jul 1942; Nikola Tesla 10 Jul 1856;
//   Princess Diana 1 Jul 1961; George Orwell 25 Jun 1903
// Leo: Barack Obama 4 Aug 1961; Madonna 16 Aug 1958; Mick Jagger 26 Jul 1943;
//   Alfred Hitchcock 13 Aug 1899; Neil Armstrong 5 Aug 1930; Robert De Niro 17 Aug 1943
// Virgo: Michael Jackson 29 Aug 1958; Freddie Mercury 5 Sep 1946; Ingrid Bergman 29 Aug 1915;
//   Sophia Loren 20 Sep 1934; Keanu Reeves 2 Sep 1964
// Libra: Mahatma Gandhi 2 Oct 1869; John Lennon 9 Oct 1940; Margaret Thatcher 13 Oct 1925;
//   Brigitte Bardot 28 Sep 1934; Oscar Wilde 16 Oct 1854
// Scorpio: Marie Curie 7 Nov 1867; Martin Scorsese 17 Nov 1942; Leonardo DiCaprio 11 Nov 1974;
//   Julia Roberts 28 Oct 1967; Claude Monet 14 Nov 1840
// Sagittarius: Walt Disney 5 Dec 1901; Winston Churchill 30 Nov 1874; Jimi Hendrix 27 Nov 1942;
//   Frank Sinatra 12 Dec 1915; Taylor Swift 13 Dec 1989; Mark Twain 30 Nov 1835;
//   Emily Dickinson 10 Dec 1830
// Capricorn: Elvis Presley 8 Jan 1935; Martin Luther King Jr. 15 Jan 1929; David Bowie 8 Jan 1947;
//   Louis Pasteur 27 Dec 1822; Stephen Hawking 8 Jan 1942; Tiger Woods 30 Dec 1975;
//   Richard Nixon 9 Jan 1913
// Aquarius: Abraham Lincoln 12 Feb 1809; Wolfgang Amadeus Mozart 27 Jan 1756;
//   Charles Darwin 12 Feb 1809; Charles Dickens 7 Feb 1812; Bob Marley 6 Feb 1945
// Pisces: Albert Einstein 14 Mar 1879; Elizabeth Taylor 27 Feb 1932; Mikhail Gorbachev 2 Mar 1931;
//   Michael Caine 14 Mar 1933; Alexander Graham Bell 3 Mar 1847

// Fields in stored order: name, element, ruling planet, positive traits, negative traits,
// lucky numbers, colour, day, compatibility, famous persons, birth stone, quality, health.
// One field after another, long texts below their context.
// clang-format off
const std::array<SignProfile, kRowCount> SignTable{{
    {ZELVANE_TR_NOOP("SignTable", "Aries"), ZELVANE_TR_NOOP("SignTable", "Fire"),
     ZELVANE_TR_NOOP("SignTable", "Mars"),
     ZELVANE_TR_NOOP("SignTable",
         "You are a born pioneer, full of energy, courage and enthusiasm. Where others hesitate, "
         "you step forward and act, and you love to be the first to try something new. You are "
         "direct and honest, and people always know where they stand with you. Challenges excite "
         "rather than frighten you, and your confidence and drive can lift a whole group into "
         "action. You are generous and quick to forgive, you rarely hold a grudge, and you bounce "
         "back from setbacks faster than almost anyone. Your enthusiasm is infectious and your "
         "optimism carries you through hard times. You are independent, dynamic and adventurous, a "
         "natural leader who thrives on competition and fresh starts. Friends value your warmth "
         "and readiness to defend the underdog."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be impatient and impulsive, rushing into things without thinking them through. "
         "Your temper can flare up quickly, and although it usually cools just as fast, your sharp "
         "words may hurt people more than you realise. You can be headstrong and self-centred, "
         "wanting things done your way and right now. Routine bores you, so you may start many "
         "projects and finish few of them. At times you are reckless, taking needless risks, and "
         "you can be bossy or aggressive when others do not keep up with your pace. Learning to "
         "pause, listen and show patience will help you turn your energy into lasting success."),
     ZELVANE_TR_NOOP("SignTable", "9"), ZELVANE_TR_NOOP("SignTable", "Red"),
     ZELVANE_TR_NOOP("SignTable", "Tuesday"), ZELVANE_TR_NOOP("SignTable", "Leo, Sagittarius"),
     ZELVANE_TR_NOOP("SignTable",
         "Charlie Chaplin, Marlon Brando, Aretha Franklin, Vincent van Gogh, Sarah Jessica Parker"),
     ZELVANE_TR_NOOP("SignTable", "Diamond"), ZELVANE_TR_NOOP("SignTable", "Cardinal"),
     ZELVANE_TR_NOOP("SignTable",
         "Aries rules the head and face, and its natives may be prone to headaches, migraines, "
         "head congestion and sinus problems, often brought on by stress, haste, tension and "
         "overwork.")},
    {ZELVANE_TR_NOOP("SignTable", "Taurus"), ZELVANE_TR_NOOP("SignTable", "Earth"),
     ZELVANE_TR_NOOP("SignTable", "Venus"),
     ZELVANE_TR_NOOP("SignTable",
         "You are dependable, patient and practical, a steady rock that others can lean on. Once "
         "you set your mind on a goal you work towards it with quiet determination, and you seldom "
         "give up halfway. You are loyal and devoted to the people you love, and your affection is "
         "warm, sincere and lasting. You have a strong sense of beauty and comfort and a deep "
         "appreciation of good food, music, art and nature. You are sensible with money and you "
         "like to build a secure home and a solid future. Your calm and gentle manner puts others "
         "at ease, and you have a natural talent for making things grow, whether a garden, a "
         "business or a friendship. Your earthy common sense and your easy good humour make you a "
         "wonderful friend and a faithful partner for life."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be stubborn and inflexible, refusing to budge once you have made up your mind. "
         "Change unsettles you, and you can cling to old habits that no longer serve you. You can "
         "be possessive with people and with things, and jealousy may surface when you feel "
         "insecure. Your love of comfort may turn into laziness or self-indulgence, especially "
         "with food. When provoked too far, your anger can erupt with force."),
     ZELVANE_TR_NOOP("SignTable", "6"), ZELVANE_TR_NOOP("SignTable", "Green"),
     ZELVANE_TR_NOOP("SignTable", "Friday"), ZELVANE_TR_NOOP("SignTable", "Capricorn, Virgo"),
     ZELVANE_TR_NOOP("SignTable",
         "Audrey Hepburn, George Clooney, Orson Welles, Salvador Dali, Fred Astaire"),
     ZELVANE_TR_NOOP("SignTable", "Emerald"), ZELVANE_TR_NOOP("SignTable", "Fixed"),
     ZELVANE_TR_NOOP("SignTable",
         "Taurus rules the throat, neck and thyroid gland, so its natives may be prone to colds, "
         "coughs, sore throats, tonsillitis and a stiff, aching neck, especially when tired or run "
         "down. A sluggish thyroid and a great love of rich food can lead to weight problems, so a "
         "balanced diet and regular exercise are important. Taurus people often have a strong "
         "constitution and recover steadily, but they may ignore early warning signs, and should "
         "take good care of the throat in cold and damp weather.")},
    {ZELVANE_TR_NOOP("SignTable", "Gemini"), ZELVANE_TR_NOOP("SignTable", "Air"),
     ZELVANE_TR_NOOP("SignTable", "Mercury"),
     ZELVANE_TR_NOOP("SignTable",
         "You are quick-witted, curious and endlessly adaptable. Your mind is always busy, "
         "gathering ideas, facts and news, and you love to share what you learn with others. You "
         "are a brilliant communicator, lively and amusing, and you can talk easily with people "
         "from every walk of life. Variety is the spice of your life, and you handle change and "
         "new situations with ease and good humour. You are versatile and clever, able to juggle "
         "several tasks and interests at once. Your youthful spirit keeps you young at heart "
         "whatever your age, and your charm and sense of fun make you popular company. You are "
         "open-minded and inventive, always ready to see both sides of a question, and your talent "
         "for words can make you a gifted writer, teacher or speaker."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be restless and easily bored, jumping from one interest to the next without "
         "seeing things through. Your mind moves so fast that you can seem scattered, superficial "
         "or unreliable to others. You can be inconsistent and changeable, saying one thing today "
         "and another tomorrow, which can leave people unsure where they stand. At times you may "
         "be nervous, anxious or high-strung, and you may talk too much or gossip. A tendency to "
         "avoid deep feelings can make you appear cool or detached, even when you care deeply."),
     ZELVANE_TR_NOOP("SignTable", "5"), ZELVANE_TR_NOOP("SignTable", "Yellow"),
     ZELVANE_TR_NOOP("SignTable", "Wednesday"), ZELVANE_TR_NOOP("SignTable", "Aquarius, Libra"),
     ZELVANE_TR_NOOP("SignTable",
         "Marilyn Monroe, John F. Kennedy, Natalie Portman, Ralph Waldo Emerson, Frank Lloyd "
         "Wright"),
     ZELVANE_TR_NOOP("SignTable", "Agate"), ZELVANE_TR_NOOP("SignTable", "Mutable"),
     ZELVANE_TR_NOOP("SignTable",
         "Gemini rules the shoulders, arms, hands and lungs, as well as the nervous system. "
         "Natives may be prone to respiratory infections, bronchitis, coughs and colds, and to "
         "aches or injuries in the shoulders and arms. Their busy minds can strain the nerves, "
         "leading to anxiety, restlessness and poor sleep. Fresh air, plenty of rest and calm "
         "daily routines help them greatly.")},
    {ZELVANE_TR_NOOP("SignTable", "Cancer"), ZELVANE_TR_NOOP("SignTable", "Water"),
     ZELVANE_TR_NOOP("SignTable", "The Moon"),
     ZELVANE_TR_NOOP("SignTable",
         "You are caring, protective and deeply loyal, with a great gift for making people feel at "
         "home. Family and home life mean everything to you, and you will go to any length to look "
         "after the people you love. You are highly intuitive and sensitive to the moods and needs "
         "of others, often knowing what they feel before they speak. Your sympathy and kindness "
         "make you a natural nurturer, and friends turn to you for comfort in difficult times. You "
         "have a rich imagination and a long memory, and you treasure traditions, keepsakes and "
         "the past. You are shrewd and careful with money, and you are tenacious: once you take "
         "hold of something, you rarely let go. Beneath your sometimes shy or reserved exterior "
         "lies great emotional strength and courage, especially when loved ones are threatened. "
         "Your warmth turns any house into a true home where everyone feels welcome and safe."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be moody and over-sensitive, taking offence easily and brooding over small "
         "slights. Your moods can change like the tides, and others may find it hard to know how "
         "you will react. When hurt, you tend to withdraw into your shell rather than speak "
         "openly, and become defensive or sulky. You may cling too tightly to people and to the "
         "past, and your protectiveness can turn into possessiveness or smothering. Worry is a "
         "constant companion, and you imagine problems that never come. You can also be "
         "manipulative when insecure, using guilt or self-pity to get your way."),
     ZELVANE_TR_NOOP("SignTable", "2"), ZELVANE_TR_NOOP("SignTable", "Silver"),
     ZELVANE_TR_NOOP("SignTable", "Monday"), ZELVANE_TR_NOOP("SignTable", "Pisces, Scorpio"),
     ZELVANE_TR_NOOP("SignTable",
         "Tom Cruise, Harrison Ford, Nikola Tesla, Princess Diana, George Orwell"),
     ZELVANE_TR_NOOP("SignTable", "Pearl"), ZELVANE_TR_NOOP("SignTable", "Cardinal"),
     ZELVANE_TR_NOOP("SignTable",
         "Cancer rules the breasts and stomach, and its natives may be prone to digestive problems "
         "such as indigestion, gastritis and stomach ulcers. Worry and upset go straight to the "
         "stomach, so calm meals and a simple diet keep them well.")},
    {ZELVANE_TR_NOOP("SignTable", "Leo"), ZELVANE_TR_NOOP("SignTable", "Fire"),
     ZELVANE_TR_NOOP("SignTable", "The Sun"),
     ZELVANE_TR_NOOP("SignTable",
         "You are warm-hearted, generous and full of life, with a natural radiance that draws "
         "people to you. Like the Sun that rules your sign, you love to shine, and you bring light "
         "and warmth wherever you go. You are confident, proud and dignified, a born leader who "
         "takes charge easily and inspires loyalty in others. You have a big heart and a generous "
         "spirit, and you love to give, to entertain and to make others happy. Your creativity and "
         "flair for drama make you a gifted performer or artist. You are honest and loyal, and "
         "once you give your friendship or your love it is given wholeheartedly. You have great "
         "courage and strength of will, and you face trouble with optimism and style. Your "
         "enthusiasm is infectious, and you have a wonderful ability to lift people's spirits and "
         "make them believe in themselves. You enjoy the good things of life and you are playful "
         "and affectionate. You set high standards, you keep your promises, and you defend those "
         "who depend on you with the courage of a lion."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be proud and vain, needing admiration and attention to feel truly happy. When "
         "you are not at the centre of things, you can become sulky or feel slighted. You can be "
         "bossy and domineering, assuming your way is the only right way, and you may find it hard "
         "to admit mistakes. Your generosity can tip into extravagance, and you may overspend to "
         "keep up appearances. At times you can be arrogant, stubborn or patronising, and your "
         "pride is easily wounded by criticism. Flattery may sway you more than it should. "
         "Learning to share the spotlight and to listen will make your natural leadership even "
         "stronger and win you the respect you deserve."),
     ZELVANE_TR_NOOP("SignTable", "8, 9"), ZELVANE_TR_NOOP("SignTable", "Gold"),
     ZELVANE_TR_NOOP("SignTable", "Sunday"), ZELVANE_TR_NOOP("SignTable", "Aries, Sagittarius"),
     ZELVANE_TR_NOOP("SignTable",
         "Barack Obama, Madonna, Mick Jagger, Alfred Hitchcock, Neil Armstrong, Robert De Niro"),
     ZELVANE_TR_NOOP("SignTable", "Ruby"), ZELVANE_TR_NOOP("SignTable", "Fixed"),
     ZELVANE_TR_NOOP("SignTable",
         "Leo rules the heart, the back and the spine, so its natives may be prone to back pain, "
         "spinal trouble and heart and circulation problems. Their great energy and pride can lead "
         "to over-strain, as they push on when they should rest. In later years there may be a "
         "risk of heart attacks, so moderation, exercise, good posture and relaxation are wise "
         "habits.")},
    {ZELVANE_TR_NOOP("SignTable", "Virgo"), ZELVANE_TR_NOOP("SignTable", "Earth"),
     ZELVANE_TR_NOOP("SignTable", "Mercury"),
     ZELVANE_TR_NOOP("SignTable",
         "You are practical, modest and hard-working, with a sharp and analytical mind. You notice "
         "the details that others miss, and you take pride in doing every job well. You are "
         "reliable and conscientious, always ready to be of service and to help others in "
         "practical ways. Your thinking is clear and logical, and you are skilled at solving "
         "problems and bringing order to chaos. You are tidy and well organised, with high "
         "standards. Loyal and sincere, you show your love through quiet acts of care rather than "
         "grand gestures."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be overly critical of yourself and others, and your high standards can turn into "
         "fussiness or perfectionism. You tend to worry too much, especially about your health. "
         "You can be shy, reserved and slow to show your feelings, and at times you seem cold or "
         "nagging. Learning to relax and accept imperfection will bring you peace."),
     ZELVANE_TR_NOOP("SignTable", "3, 5"), ZELVANE_TR_NOOP("SignTable", "Blue"),
     ZELVANE_TR_NOOP("SignTable", "Wednesday"), ZELVANE_TR_NOOP("SignTable", "Capricorn, Taurus"),
     ZELVANE_TR_NOOP("SignTable",
         "Michael Jackson, Freddie Mercury, Ingrid Bergman, Sophia Loren, Keanu Reeves"),
     ZELVANE_TR_NOOP("SignTable", "Sapphire"), ZELVANE_TR_NOOP("SignTable", "Mutable"),
     ZELVANE_TR_NOOP("SignTable",
         "Virgo rules the intestines and the nervous system, so its natives may be prone to "
         "indigestion, colitis, constipation and bowel complaints. Worry and nervous tension often "
         "upset their digestion. A plain, wholesome diet, regular meals and time to unwind are the "
         "best medicine for the anxious Virgo.")},
    {ZELVANE_TR_NOOP("SignTable", "Libra"), ZELVANE_TR_NOOP("SignTable", "Air"),
     ZELVANE_TR_NOOP("SignTable", "Venus"),
     ZELVANE_TR_NOOP("SignTable",
         "You are charming, diplomatic and fair-minded, with a natural gift for bringing people "
         "together. You have a strong sense of justice and you always try to see both sides of any "
         "question. Harmony matters deeply to you, and you are a skilled peacemaker who can calm "
         "tense situations with tact, warmth and grace. You have excellent taste and a love of "
         "beauty, art, music and elegant surroundings. Partnership is central to your life, and "
         "you are a considerate, romantic and devoted partner. You are sociable, intelligent and "
         "thoughtful, and others value your balanced judgement and your gentle, cooperative "
         "spirit. Your kindness and courtesy make people feel respected, and you bring a sense of "
         "grace and style to all you do."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be indecisive, weighing up every option for so long that chances slip away. Your "
         "wish to please can make you avoid conflict at any cost, even when you should stand firm. "
         "You can be easily influenced by others and may depend too much on a partner for your "
         "happiness. At times you may be vain, superficial or lazy, and you can sulk when life is "
         "not pleasant."),
     ZELVANE_TR_NOOP("SignTable", "6, 9"), ZELVANE_TR_NOOP("SignTable", "Blue"),
     ZELVANE_TR_NOOP("SignTable", "Friday"), ZELVANE_TR_NOOP("SignTable", "Aquarius, Gemini"),
     ZELVANE_TR_NOOP("SignTable",
         "Mahatma Gandhi, John Lennon, Margaret Thatcher, Brigitte Bardot, Oscar Wilde"),
     ZELVANE_TR_NOOP("SignTable", "Opal"), ZELVANE_TR_NOOP("SignTable", "Cardinal"),
     ZELVANE_TR_NOOP("SignTable",
         "Libra rules the kidneys, the lumbar region of the lower back and the buttocks, and it "
         "also has a strong link with the skin. Natives may be prone to kidney and bladder "
         "complaints, aches in the lumbar region and lower back, and skin problems such as rashes "
         "and spots. Any imbalance in their lives, whether rich food and sweets or stress and "
         "discord, tends to show up first in the kidneys or the skin. Plenty of water, moderation "
         "and a calm life keep them well.")},
    {ZELVANE_TR_NOOP("SignTable", "Scorpio"), ZELVANE_TR_NOOP("SignTable", "Water"),
     ZELVANE_TR_NOOP("SignTable", "Pluto and Mars"),
     ZELVANE_TR_NOOP("SignTable",
         "You are intense, passionate and powerful, with deep feelings and an iron will. Once you "
         "commit yourself to a goal or a person, your determination and loyalty are unshakeable. "
         "You have sharp insight and a keen instinct for the truth, and you can see through "
         "pretence and get to the heart of any matter. You are brave and resourceful, able to face "
         "crises calmly and rebuild after setbacks. Your magnetic personality draws people to you. "
         "You are fiercely protective of those you love, and you never forget a kindness. You have "
         "great self-control and the power to transform yourself and your surroundings. Your "
         "courage, depth and strength of purpose make you a formidable ally and a devoted friend."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be jealous and possessive, finding it hard to trust others fully. Your strong "
         "feelings can turn into resentment, and you may hold a grudge for years or seek to get "
         "even when hurt. You can be secretive and suspicious, hiding your true thoughts while "
         "probing into the lives of others. At times you may be controlling, manipulative or "
         "stubborn, and your sharp tongue can sting badly. Your intensity may lead you to "
         "extremes, and learning to forgive and let go will bring you far greater peace of mind."),
     ZELVANE_TR_NOOP("SignTable", "2, 4"), ZELVANE_TR_NOOP("SignTable", "Burgundy and Black"),
     ZELVANE_TR_NOOP("SignTable", "Tuesday"), ZELVANE_TR_NOOP("SignTable", "Cancer, Pisces"),
     ZELVANE_TR_NOOP("SignTable",
         "Marie Curie, Martin Scorsese, Leonardo DiCaprio, Julia Roberts, Claude Monet"),
     ZELVANE_TR_NOOP("SignTable", "Topaz"), ZELVANE_TR_NOOP("SignTable", "Fixed"),
     ZELVANE_TR_NOOP("SignTable",
         "Scorpio rules the sexual organs and the urinary tract. Its natives may be prone to "
         "infections of the urinary tract and bladder, and to disorders of the sexual and "
         "reproductive organs. Suppressed emotions can also affect their health, so a healthy "
         "outlet for strong feelings helps.")},
    {ZELVANE_TR_NOOP("SignTable", "Sagittarius"), ZELVANE_TR_NOOP("SignTable", "Fire"),
     ZELVANE_TR_NOOP("SignTable", "Jupiter"),
     ZELVANE_TR_NOOP("SignTable",
         "You are optimistic, adventurous and full of good cheer, with a big-hearted love of life. "
         "Freedom is precious to you, and you long to explore new places, new ideas and new ways "
         "of living. You are honest and straightforward, and you say what you think with "
         "refreshing frankness. Your enthusiasm and sense of humour make you wonderful company. "
         "You are generous and broad-minded, tolerant of different views and always willing to "
         "give people the benefit of the doubt. You have a philosophical turn of mind and a deep "
         "interest in learning, travel, religion and the meaning of life. Your faith in the future "
         "helps you bounce back from disappointment, and you often seem to be blessed with good "
         "luck. You are sporty and love the open air. You are loyal to your ideals and you aim "
         "high, like the archer of your sign, always reaching for the next horizon and sharing "
         "your joy."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be restless and careless, promising more than you can deliver. Your honesty can "
         "be rather tactless, and you may hurt others with blunt remarks without meaning to. You "
         "can be impatient with routine and detail, and you may dislike being tied down by "
         "responsibilities or commitments. At times you may be reckless with money or take foolish "
         "gambles, trusting too much to luck."),
     ZELVANE_TR_NOOP("SignTable", "5, 7"), ZELVANE_TR_NOOP("SignTable", "Purple"),
     ZELVANE_TR_NOOP("SignTable", "Thursday"), ZELVANE_TR_NOOP("SignTable", "Aries, Leo"),
     ZELVANE_TR_NOOP("SignTable",
         "Walt Disney, Winston Churchill, Jimi Hendrix, Frank Sinatra, Taylor Swift, Mark Twain, "
         "Emily Dickinson"),
     ZELVANE_TR_NOOP("SignTable", "Turquoise"), ZELVANE_TR_NOOP("SignTable", "Mutable"),
     ZELVANE_TR_NOOP("SignTable",
         "Sagittarius rules the hips, the thighs and the liver, so its natives may be prone to "
         "complaints in these areas. Their love of good food, wine and generous living can put a "
         "strain on the liver, and in later years they may have trouble with their weight. "
         "Sciatica, pain in the hips and thighs, and gout are also traditional Sagittarian "
         "complaints. Moderation at the table, regular outdoor exercise and enough rest and sleep "
         "help them stay fit, cheerful and lively into old age.")},
    {ZELVANE_TR_NOOP("SignTable", "Capricorn"), ZELVANE_TR_NOOP("SignTable", "Earth"),
     ZELVANE_TR_NOOP("SignTable", "Saturn"),
     ZELVANE_TR_NOOP("SignTable",
         "You are ambitious, disciplined and hard-working, with a strong sense of duty and "
         "responsibility. You set yourself clear goals and climb steadily towards them, patient "
         "enough to wait for lasting success. You are practical and realistic, with sound "
         "judgement and a talent for organisation and management. Others trust you because you are "
         "reliable, prudent and true to your word. You have great self-control and endurance, and "
         "you can cope with difficulties that would defeat others. Beneath your serious exterior "
         "lies a dry and witty sense of humour, and a warm, loyal heart that is devoted to family "
         "and friends. You respect tradition and experience, and you often grow happier, more "
         "relaxed and more successful as you grow older."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be too serious and reserved, finding it hard to relax and enjoy life. Your "
         "ambition can make you cold or calculating, and you may put work and status before "
         "people. You can be pessimistic and prone to gloomy moods, expecting the worst and "
         "worrying about the future. At times you are stubborn, rigid and set in your ways, "
         "suspicious of new ideas. You may be stingy with money or with praise, and you can be a "
         "harsh critic of yourself and others. Learning to laugh, to show affection and to enjoy "
         "the journey will bring you much more happiness."),
     ZELVANE_TR_NOOP("SignTable", "8, 2"), ZELVANE_TR_NOOP("SignTable", "Brown"),
     ZELVANE_TR_NOOP("SignTable", "Saturday"), ZELVANE_TR_NOOP("SignTable", "Taurus, Virgo"),
     ZELVANE_TR_NOOP("SignTable",
         "Elvis Presley, Martin Luther King Jr., David Bowie, Louis Pasteur, Stephen Hawking, "
         "Tiger Woods, Richard Nixon"),
     ZELVANE_TR_NOOP("SignTable", "Garnet"), ZELVANE_TR_NOOP("SignTable", "Cardinal"),
     ZELVANE_TR_NOOP("SignTable",
         "Capricorn rules the knees, the joints, the bones, the skin and the teeth. Its natives "
         "may be prone to rheumatism, arthritis and stiff or aching joints, as well as knee "
         "injuries, dental trouble and dry skin. Warmth and gentle exercise keep them supple.")},
    {ZELVANE_TR_NOOP("SignTable", "Aquarius"), ZELVANE_TR_NOOP("SignTable", "Air"),
     ZELVANE_TR_NOOP("SignTable", "Uranus and Saturn"),
     ZELVANE_TR_NOOP("SignTable",
         "You are original, independent and forward-looking, with a mind full of new and inventive "
         "ideas. You are a true individualist who follows your own path and is not afraid to be "
         "different. You are friendly and sociable, and you have a wide circle of friends from "
         "every background. You care deeply about humanity and the common good, and you are drawn "
         "to causes that can make the world a fairer and better place. You are tolerant and "
         "open-minded, and you judge people by what they are, not by their status. Your "
         "intelligence is sharp and logical, and you have a gift for science, technology and "
         "invention. You are loyal and honest as a friend, and you value truth and freedom above "
         "all. You are idealistic yet practical enough to turn your vision into reality."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be detached and aloof, keeping people at arm's length and finding it hard to "
         "express your deeper feelings. Your independence can turn into stubbornness, and once you "
         "hold an opinion you may refuse to consider any other view. You can be unpredictable and "
         "contrary, rebelling simply for the sake of it or doing the opposite of what is expected. "
         "At times you seem rather cold, tactless or eccentric, more interested in ideas and "
         "causes than in the people close to you. You may resent any limit on your freedom. "
         "Learning to open your heart and to share your feelings as freely as you share your ideas "
         "will bring you closer to the people who love you."),
     ZELVANE_TR_NOOP("SignTable", "1, 7"), ZELVANE_TR_NOOP("SignTable", "Violet"),
     ZELVANE_TR_NOOP("SignTable", "Wednesday"), ZELVANE_TR_NOOP("SignTable", "Taurus, Virgo"),
     ZELVANE_TR_NOOP("SignTable",
         "Abraham Lincoln, Wolfgang Amadeus Mozart, Charles Darwin, Charles Dickens, Bob Marley"),
     ZELVANE_TR_NOOP("SignTable", "Amethyst"), ZELVANE_TR_NOOP("SignTable", "Fixed"),
     ZELVANE_TR_NOOP("SignTable",
         "Aquarius rules the circulation, the shins, the calves and the ankles. Natives may be "
         "prone to poor circulation, cold hands and feet, swollen or sprained ankles, cramps in "
         "the calves and varicose veins. Later in life there may be a tendency towards hardening "
         "of the arteries, as well as anaemia and low blood pressure. Regular walks help.")},
    {ZELVANE_TR_NOOP("SignTable", "Pisces"), ZELVANE_TR_NOOP("SignTable", "Water"),
     ZELVANE_TR_NOOP("SignTable", "Neptune and Jupiter"),
     ZELVANE_TR_NOOP("SignTable",
         "You are compassionate, imaginative and deeply intuitive, with a gentle and sensitive "
         "soul. You feel the joys and sorrows of others as if they were your own, and you are "
         "always ready to help anyone who is in need. You are kind, tolerant and forgiving, and "
         "you rarely judge people harshly. Your rich imagination and artistic gifts can find "
         "expression in music, poetry, painting, dance or drama. You are spiritual and romantic, "
         "with a dreamy quality that others find enchanting. You are adaptable and easy-going, and "
         "you can flow gracefully with life's changes and surprises. Your selfless devotion and "
         "quiet understanding make you a loving partner and a true friend to all who know you."),
     ZELVANE_TR_NOOP("SignTable",
         "You may be over-sensitive and very easily hurt, retreating into a world of dreams when "
         "life becomes too harsh. You can be indecisive and vague, drifting along without a clear "
         "direction. Your kindness may make you a soft touch, and others can take advantage of "
         "your good nature. At times you may be secretive, moody or self-pitying, and you may try "
         "to escape from problems instead of facing them directly and honestly."),
     ZELVANE_TR_NOOP("SignTable", "2, 6"), ZELVANE_TR_NOOP("SignTable", "Sea green"),
     ZELVANE_TR_NOOP("SignTable", "Friday"), ZELVANE_TR_NOOP("SignTable", "Taurus, Virgo"),
     ZELVANE_TR_NOOP("SignTable",
         "Albert Einstein, Elizabeth Taylor, Mikhail Gorbachev, Michael Caine, Alexander Graham "
         "Bell"),
     ZELVANE_TR_NOOP("SignTable", "Aquamarine"), ZELVANE_TR_NOOP("SignTable", "Mutable"),
     ZELVANE_TR_NOOP("SignTable",
         "Pisces rules the feet and the mucous membranes, so its natives may be prone to foot "
         "aches, corns, bunions and cold feet. They catch colds easily and may suffer from sinus "
         "trouble and catarrh. Water retention and swelling are also common. Comfortable shoes, "
         "warm dry feet and enough rest help keep Pisces well.")},
}};
// clang-format on

} // namespace modZelvane
