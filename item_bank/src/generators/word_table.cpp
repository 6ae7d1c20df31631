// SPDX-License-Identifier: GPL-3.0-or-later
// The graded word list of the reading levels: pairs of words joined by a relation, and families of
// words for sorting. Each line names the youngest grade band that knows it: 3 for grades 3–4, 5 for
// grades 5–6, 7 for grades 7–8; a word belongs to the youngest band of any line that uses it.
//   type|band|a|b       opposite, synonym (both ways), member (a is a kind of b), part (a is part
//                       of b), tool (a worker uses b), young (a grows into b), cause (a brings b),
//                       degree (a, and more so b), sequence (b comes after a)
//   group|band|name|w1,w2,...   words of one family; "name" is how the family is said
//   always|band|thing|what it always has|things it only sometimes has, each said the way the
//                       first is said ("a seat": "a cushion", "wheels": "baskets", "water": "mud")
//   assoc|band|word|w1,w2,...   things the word brings to mind (not its opposite, not the same
//                       meaning): tempting wrong choices when a question asks about the word
//   sort|name|w1,w2,...  the sort of word: a part of speech (adjective, verb, adverb) or for a noun
//                       the sort of thing it names (animal, plant, person, food, body, object, place,
//                       nature, time, happening, idea, writing, shape); every word of the other lines
//                       has at least one, so that the choices of a question can all be of one sort
// Every pair has been read for one clear answer: no word of a relation also fits it with a second
// word of the same kind unless both are listed.
namespace quorla::gen {

// A const object at namespace scope has internal linkage unless an earlier declaration says
// otherwise. This extern line gives the pointer external linkage, so code in other source files
// can declare the same name in this namespace and link to it. Without it the definition below
// would still compile, but the name would be private to this source file. The declaration and the
// definition must keep the same type, with both consts: the first protects the characters, the
// second stops the pointer from being reseated.
extern const char* const wordTable;
// Everything up to the closing parenthesis and quote is data, so a C++ comment or a backslash
// placed inside would become part of the text. The text begins with a line break, which makes its
// first line empty. Bars and commas separate fields and items, so no entry may contain one; spaces
// may appear, as in "things for sale". Keys repeat and their lines add up: "hard" has the
// opposites "soft" and "easy", "ancient" has two assoc lines, and "yard" is sorted as both place
// and shape. "frog" appears at band 5 under amphibian but at band 3 with tadpole, so it belongs to
// band 3.
const char* const wordTable = R"(
opposite|3|hot|cold
opposite|3|happy|sad
opposite|3|big|small
opposite|3|fast|slow
opposite|3|tall|short
opposite|3|open|closed
opposite|3|full|empty
opposite|3|early|late
opposite|3|hard|soft
opposite|3|hard|easy
opposite|3|wet|dry
opposite|3|loud|quiet
opposite|3|push|pull
opposite|3|win|lose
opposite|3|always|never
opposite|3|first|last
opposite|3|clean|dirty
opposite|3|rough|smooth
opposite|3|sweet|sour
opposite|3|asleep|awake
opposite|3|remember|forget
opposite|3|thick|thin
opposite|3|inside|outside
opposite|3|laugh|cry
opposite|3|buy|sell
opposite|3|float|sink
opposite|3|friend|enemy
opposite|3|give|take
opposite|3|above|below
opposite|3|day|night
opposite|3|young|old
opposite|5|ancient|modern
opposite|5|generous|selfish
opposite|5|victory|defeat
opposite|5|expand|shrink
opposite|5|include|exclude
opposite|5|permanent|temporary
opposite|5|brave|cowardly
opposite|5|accept|refuse
opposite|5|rare|common
opposite|5|shallow|deep
opposite|5|polite|rude
opposite|5|increase|decrease
opposite|5|visible|invisible
opposite|5|arrive|depart
opposite|5|innocent|guilty
opposite|5|succeed|fail
opposite|5|entrance|exit
opposite|5|private|public
opposite|7|abundant|scarce
opposite|7|hostile|friendly
opposite|7|conceal|reveal
opposite|7|reluctant|eager
opposite|7|praise|criticize
opposite|7|humble|arrogant
opposite|7|transparent|opaque
opposite|7|optimist|pessimist
opposite|7|vague|precise
opposite|7|frugal|wasteful
opposite|7|novice|expert
opposite|7|ascend|descend
opposite|7|tranquil|chaotic
opposite|7|benefit|harm
opposite|7|obedient|defiant
synonym|3|big|large
synonym|3|little|small
synonym|3|glad|happy
synonym|3|quick|fast
synonym|3|begin|start
synonym|3|end|finish
synonym|3|gift|present
synonym|3|shout|yell
synonym|3|scared|afraid
synonym|3|simple|easy
synonym|3|angry|mad
synonym|3|jump|leap
synonym|3|talk|speak
synonym|3|smart|clever
synonym|3|rock|stone
synonym|3|road|street
synonym|3|sick|ill
synonym|3|sad|unhappy
synonym|3|loud|noisy
synonym|3|cry|weep
synonym|3|friend|pal
synonym|3|enemy|foe
synonym|3|thin|skinny
synonym|3|rough|bumpy
synonym|3|closed|shut
synonym|5|brave|courageous
synonym|5|ancient|old
synonym|5|enormous|huge
synonym|5|rapid|quick
synonym|5|repair|fix
synonym|5|purchase|buy
synonym|5|discover|find
synonym|5|silent|quiet
synonym|5|weary|tired
synonym|5|wealthy|rich
synonym|5|gather|collect
synonym|5|damp|moist
synonym|5|mend|repair
synonym|5|selfish|greedy
synonym|5|victory|triumph
synonym|5|expand|enlarge
synonym|5|permanent|lasting
synonym|5|refuse|decline
synonym|5|rare|uncommon
synonym|5|common|ordinary
synonym|5|polite|courteous
synonym|5|rude|impolite
synonym|5|decrease|reduce
synonym|5|depart|leave
synonym|5|innocent|blameless
synonym|5|entrance|entry
synonym|7|abundant|plentiful
synonym|7|hostile|unfriendly
synonym|7|conceal|hide
synonym|7|eager|keen
synonym|7|meager|scanty
synonym|7|diligent|hardworking
synonym|7|candid|frank
synonym|7|feeble|weak
synonym|7|prudent|wise
synonym|7|tranquil|calm
synonym|7|ponder|consider
synonym|7|reluctant|unwilling
synonym|7|praise|compliment
synonym|7|humble|modest
synonym|7|vague|unclear
synonym|7|frugal|thrifty
synonym|7|novice|beginner
synonym|7|ascend|climb
synonym|7|benefit|advantage
synonym|7|precise|exact
synonym|7|chaotic|disorderly
synonym|7|reveal|disclose
synonym|7|arrogant|conceited
synonym|7|harm|damage
synonym|7|defiant|rebellious
synonym|7|scarce|sparse
synonym|7|friendly|amiable
synonym|7|wasteful|extravagant
synonym|7|expert|specialist
member|3|robin|bird
member|3|eagle|bird
member|3|salmon|fish
member|3|shark|fish
member|3|oak|tree
member|3|maple|tree
member|3|rose|flower
member|3|daisy|flower
member|3|carrot|vegetable
member|3|pea|vegetable
member|3|apple|fruit
member|3|grape|fruit
member|3|hammer|tool
member|3|saw|tool
member|3|piano|instrument
member|3|drum|instrument
member|3|bus|vehicle
member|3|truck|vehicle
member|3|ant|insect
member|3|bee|insect
member|3|milk|drink
member|3|juice|drink
member|3|circle|shape
member|3|square|shape
member|3|doll|toy
member|3|kite|toy
member|3|chair|furniture
member|3|bed|furniture
member|3|ham|meat
member|3|bacon|meat
member|3|peanut|nut
member|3|walnut|nut
member|5|whale|mammal
member|5|bat|mammal
member|5|snake|reptile
member|5|lizard|reptile
member|5|frog|amphibian
member|5|salamander|amphibian
member|5|iron|metal
member|5|copper|metal
member|5|granite|rock
member|5|limestone|rock
member|5|Jupiter|planet
member|5|Saturn|planet
member|7|sonnet|poem
member|7|haiku|poem
member|7|oxygen|gas
member|7|helium|gas
member|7|violin|strings
member|7|cello|strings
member|7|democracy|government
member|7|monarchy|government
part|3|petal|flower
part|3|page|book
part|3|wheel|car
part|3|branch|tree
part|3|finger|hand
part|3|toe|foot
part|3|roof|house
part|3|wing|bird
part|3|fin|fish
part|3|crust|bread
part|3|key|keyboard
part|3|yolk|egg
part|5|chapter|book
part|5|lens|camera
part|5|hinge|door
part|5|sleeve|shirt
part|5|stanza|poem
part|3|lace|shoe
part|7|chorus|song
part|7|nucleus|cell
part|7|keel|ship
part|7|molar|jaw
part|7|scene|play
tool|3|painter|brush
tool|3|carpenter|hammer
tool|3|gardener|rake
tool|3|photographer|camera
tool|3|writer|pen
tool|3|baker|oven
tool|5|doctor|stethoscope
tool|5|astronomer|telescope
tool|5|tailor|needle
tool|5|pilot|airplane
tool|7|biologist|microscope
tool|7|conductor|baton
young|3|puppy|dog
young|3|kitten|cat
young|3|calf|cow
young|3|chick|hen
young|3|lamb|sheep
young|3|foal|horse
young|3|duckling|duck
young|3|piglet|pig
young|3|tadpole|frog
young|3|caterpillar|butterfly
young|5|joey|kangaroo
young|5|fawn|deer
young|5|gosling|goose
young|7|cygnet|swan
young|7|owlet|owl
young|7|eaglet|eagle
degree|3|warm|hot
degree|3|cool|cold
degree|3|small|tiny
degree|3|good|great
degree|3|like|love
degree|3|hill|mountain
degree|5|hungry|starving
degree|5|tired|exhausted
degree|5|scared|terrified
degree|5|angry|furious
degree|5|chilly|freezing
degree|5|pretty|beautiful
degree|7|drizzle|downpour
degree|7|breeze|gale
degree|7|pleased|ecstatic
degree|7|dislike|loathe
degree|7|damp|drenched
sequence|3|Monday|Tuesday
sequence|3|spring|summer
sequence|3|breakfast|lunch
sequence|3|January|February
sequence|3|first|second
sequence|3|yesterday|today
sequence|3|morning|afternoon
sequence|5|seed|sprout
sequence|5|infant|toddler
sequence|5|October|November
sequence|5|dawn|noon
sequence|7|larva|pupa
sequence|7|bud|blossom
sequence|7|draft|revision
cause|5|fire|smoke
cause|5|rain|puddle
cause|5|exercise|sweat
cause|5|joke|laughter
cause|7|drought|famine
cause|7|germ|infection
cause|7|practice|improvement
cause|7|earthquake|tsunami
cause|7|erosion|canyon
group|3|colors|red,blue,green,yellow,purple,brown
group|3|fruits|apple,pear,grape,peach,cherry,banana,plum
group|3|birds|robin,sparrow,eagle,owl,crow,parrot
group|3|vegetables|carrot,pea,bean,corn,potato,onion,lettuce
group|3|pieces of furniture|chair,table,sofa,bed,desk,dresser
group|3|clothes|shirt,coat,sock,scarf,jacket,sweater
group|3|kinds of weather|rain,snow,wind,hail,fog,sleet
group|3|parts of the body|arm,leg,knee,elbow,ankle,wrist
group|3|tools|hammer,saw,drill,wrench,screwdriver,pliers
group|3|musical instruments|piano,drum,flute,violin,trumpet,guitar
group|3|shapes|circle,square,triangle,rectangle,oval
group|3|feelings|happy,sad,angry,scared,proud,lonely
group|5|bodies of water|lake,river,ocean,pond,stream,creek
group|5|kinds of homes|cabin,cottage,igloo,mansion,apartment,hut
group|5|landforms|mountain,valley,canyon,hill,plateau,cliff
group|5|containers|bucket,jar,box,basket,crate,barrel
group|5|jobs|pilot,nurse,baker,plumber,farmer,teacher
group|5|units of length|inch,foot,mile,yard,meter,centimeter
group|5|metals|iron,copper,silver,gold,tin,aluminum
group|5|mammals|whale,bat,dog,horse,mouse,elephant
group|7|ways of speaking|whisper,mutter,shout,murmur,exclaim,stammer
group|7|ways of walking|stroll,march,wander,stride,trudge,saunter
group|7|objects in space|planet,comet,asteroid,star,galaxy,meteor
group|7|kinds of writing|poem,novel,essay,biography,fable,sonnet
group|7|solid shapes|cube,sphere,cylinder,cone,pyramid,prism
group|7|punctuation marks|comma,colon,semicolon,hyphen,apostrophe
group|7|forms of government|democracy,monarchy,dictatorship,republic,oligarchy
group|7|ways of looking|glance,stare,peer,gaze,squint,glimpse
group|5|ways of eating|nibble,gobble,munch,chew,gulp,devour
group|7|ways of holding|grasp,clutch,grip,clasp,cradle
group|7|parts of a book|chapter,index,glossary,preface,appendix,prologue
group|7|kinds of music|symphony,concerto,sonata,overture,waltz,minuet
group|7|branches of science|biology,chemistry,physics,geology,astronomy,ecology
group|3|tastes|sweet,sour,salty,bitter,spicy
group|3|words for how things feel|rough,smooth,bumpy,fuzzy,prickly,silky
group|3|drinks|milk,juice,water,tea,cocoa,lemonade
group|3|sweet treats|candy,cookie,cake,pie,cupcake,fudge
group|3|meats|ham,bacon,sausage,beef,pork
group|3|nuts|peanut,walnut,almond,pecan,cashew
group|3|insects|ant,bee,beetle,moth,grasshopper,ladybug
group|3|fish|salmon,shark,trout,tuna,goldfish,cod
group|5|reptiles|snake,lizard,turtle,crocodile,alligator,iguana
group|3|toys|ball,doll,kite,yo-yo,puzzle,blocks
group|3|vehicles|car,bus,truck,train,boat,bicycle
group|5|rooms|kitchen,bedroom,bathroom,attic,hallway,basement
assoc|3|hot|fire,summer,oven
assoc|3|cold|snow,winter,ice
assoc|3|happy|smile,party,laugh
assoc|3|sad|tears,frown,cry
assoc|3|big|elephant,giant,mountain
assoc|3|small|mouse,ant,pebble
assoc|3|fast|race,rabbit,car
assoc|3|slow|snail,turtle,walk
assoc|3|tall|giraffe,ladder,tower
assoc|3|short|stool,shorts,pencil
assoc|3|open|door,window,key
assoc|3|closed|lock,gate,lid
assoc|3|full|bowl,cup,plate
assoc|3|empty|box,bottle,bag
assoc|3|early|morning,alarm,rooster
assoc|3|late|night,clock,bedtime
assoc|3|hard|rock,brick,nut
assoc|3|soft|pillow,kitten,cotton
assoc|3|easy|game,puzzle,lesson
assoc|3|wet|rain,puddle,towel
assoc|3|dry|desert,sand,towel
assoc|3|loud|drum,thunder,music
assoc|3|quiet|library,whisper,mouse
assoc|3|push|door,cart,swing
assoc|3|pull|rope,wagon,door
assoc|3|win|prize,game,race
assoc|3|lose|game,race,keys
assoc|3|first|race,line,prize
assoc|3|last|race,line,page
assoc|3|clean|soap,bath,mop
assoc|3|dirty|mud,dust,socks
assoc|3|rough|sandpaper,bark,rock
assoc|3|smooth|glass,silk,ice
assoc|3|sweet|candy,honey,sugar
assoc|3|sour|lemon,pickle,lime
assoc|3|asleep|bed,pillow,night
assoc|3|awake|morning,alarm,coffee
assoc|3|remember|birthday,name,story
assoc|3|forget|homework,name,keys
assoc|3|thick|book,blanket,soup
assoc|3|thin|paper,string,noodle
assoc|3|inside|house,room,box
assoc|3|outside|yard,garden,park
assoc|3|laugh|joke,clown,tickle
assoc|3|cry|tears,baby,onion
assoc|3|buy|store,money,shop
assoc|3|sell|store,money,market
assoc|3|float|boat,raft,bubble
assoc|3|sink|stone,anchor,bathtub
assoc|3|friend|play,share,team
assoc|3|enemy|battle,fight,army
assoc|3|give|gift,share,present
assoc|3|take|grab,hold,carry
assoc|3|above|sky,cloud,roof
assoc|3|below|floor,basement,ground
assoc|3|day|sun,morning,light
assoc|3|night|moon,stars,dark
assoc|3|young|baby,child,toy
assoc|3|old|grandpa,wrinkles,cane
assoc|5|ancient|pyramid,ruins,fossil
assoc|5|modern|computer,robot,skyscraper
assoc|5|generous|gift,donation,charity
assoc|5|selfish|keep,grab,hoard
assoc|5|victory|trophy,medal,champion
assoc|5|defeat|battle,loser,surrender
assoc|5|expand|balloon,grow,stretch
assoc|5|shrink|wash,laundry,sweater
assoc|5|include|invite,team,list
assoc|5|exclude|list,team,club
assoc|5|permanent|marker,tattoo,ink
assoc|5|temporary|tent,bandage,visitor
assoc|5|brave|hero,knight,lion
assoc|5|cowardly|hide,run,tremble
assoc|5|accept|invitation,gift,offer
assoc|5|refuse|offer,invitation,argue
assoc|5|rare|diamond,gem,treasure
assoc|5|common|pebble,grass,penny
assoc|5|shallow|puddle,wade,pool
assoc|5|deep|ocean,well,dive
assoc|5|polite|manners,thanks,please
assoc|5|rude|shout,interrupt,insult
assoc|5|increase|price,grow,more
assoc|5|decrease|price,discount,less
assoc|5|visible|window,sight,glasses
assoc|5|invisible|air,ghost,magic
assoc|5|arrive|station,airport,ticket
assoc|5|depart|station,airport,ticket
assoc|5|innocent|judge,court,trial
assoc|5|guilty|judge,court,crime
assoc|5|succeed|goal,effort,prize
assoc|5|fail|test,mistake,grade
assoc|5|entrance|door,gate,ticket
assoc|5|exit|door,sign,stairs
assoc|5|private|diary,secret,home
assoc|5|public|park,library,street
assoc|7|abundant|harvest,orchard,feast
assoc|7|scarce|drought,desert,famine
assoc|7|hostile|army,border,attack
assoc|7|friendly|neighbor,smile,greeting
assoc|7|conceal|mask,disguise,curtain
assoc|7|reveal|curtain,secret,unwrap
assoc|7|reluctant|hesitate,pause,delay
assoc|7|eager|volunteer,excitement,hurry
assoc|7|praise|applause,award,medal
assoc|7|criticize|review,complaint,critic
assoc|7|humble|servant,apron,bow
assoc|7|arrogant|boast,crown,mirror
assoc|7|transparent|glass,window,water
assoc|7|opaque|wall,curtain,wood
assoc|7|optimist|hope,sunshine,smile
assoc|7|pessimist|worry,cloud,frown
assoc|7|vague|fog,rumor,guess
assoc|7|precise|ruler,measure,clock
assoc|7|frugal|budget,coupon,savings
assoc|7|wasteful|garbage,spill,leftovers
assoc|7|novice|student,lesson,trainee
assoc|7|expert|professor,scientist,mastery
assoc|7|ascend|ladder,staircase,elevator
assoc|7|descend|staircase,elevator,parachute
assoc|7|tranquil|lake,meadow,garden
assoc|7|chaotic|traffic,storm,crowd
assoc|7|benefit|reward,profit,bonus
assoc|7|harm|injury,poison,danger
assoc|7|obedient|rule,soldier,command
assoc|7|defiant|protest,rebel,argue
assoc|5|ancient|dusty,royal
assoc|5|modern|shiny,electric
assoc|5|generous|kind,rich
assoc|5|selfish|spoiled,jealous
assoc|5|brave|strong,proud
assoc|5|cowardly|shy,sneaky
assoc|5|permanent|solid,official
assoc|5|temporary|new,cheap
assoc|5|rare|precious,valuable
assoc|5|common|plain,cheap
assoc|5|shallow|sandy,clear
assoc|5|deep|dark,cold
assoc|5|polite|quiet,kind
assoc|5|rude|loud,angry
assoc|5|visible|bright,colorful
assoc|5|invisible|secret,tiny
assoc|5|innocent|young,sweet
assoc|5|guilty|sorry,nervous
assoc|5|private|secret,quiet
assoc|5|public|busy,noisy
assoc|7|abundant|fertile,green
assoc|7|scarce|dry,expensive
assoc|7|hostile|angry,dangerous
assoc|7|friendly|cheerful,kind
assoc|7|reluctant|slow,nervous
assoc|7|eager|hungry,busy
assoc|7|humble|shy,poor
assoc|7|arrogant|rich,loud
assoc|7|transparent|clean,thin
assoc|7|opaque|dark,thick
assoc|7|vague|sleepy,distant
assoc|7|precise|sharp,neat
assoc|7|frugal|careful,poor
assoc|7|wasteful|messy,rich
assoc|7|tranquil|sleepy,green
assoc|7|chaotic|loud,busy
assoc|7|obedient|quiet,polite
assoc|7|defiant|loud,angry
always|3|tree|roots|flowers,nests,cones,acorns,apples
always|3|book|pages|pictures,maps,chapters,jokes,poems
always|3|shoe|a sole|a buckle,a zipper,a bow,a logo,a strap
always|3|river|water|ice,mud,sand,foam,litter
always|3|triangle|corners|equal sides,right angles,labels,arrows,shaded parts
always|3|bicycle|wheels|bells,baskets,lights,riders,kickstands
always|3|game|rules|balls,dice,cards,prizes,teams,boards
always|3|house|a roof|a garden,a chimney,a garage,a fence,a porch,a basement
always|3|sandwich|bread|cheese,ham,lettuce,butter,mustard
always|3|farm|land|hay,corn,wheat,mud,cotton
always|3|zoo|animals|lions,gift shops,trains,ponds,penguins
always|3|fire|heat|smoke,ash,wood,coal,soot
always|3|pizza|crust|cheese,pepperoni,sausage,ham,pineapple,spinach
always|3|school|students|buses,gyms,lockers,playgrounds,computers
always|3|chair|a seat|a cushion,an armrest,a headrest,a footrest,a rocker
always|3|car|wheels|roof racks,car seats,passengers,spoilers,bumper stickers
always|3|fish|gills|whiskers,sharp teeth,spots,stripes,spines
always|3|kite|a string|a tail,a bow,a picture,a face,a ribbon
always|3|mountain|a top|a cave,a trail,a lake,a flag,a cabin
always|3|calendar|dates|photos,holidays,notes,birthdays,jokes
always|3|team|members|coaches,uniforms,mascots,captains,fans
always|3|race|a finish line|a crowd,a prize,a trophy,a timer,a referee
always|3|store|things for sale|carts,toys,parking lots,bakeries,escalators
always|3|umbrella|a handle|a hook,a button,a strap,a pattern,a cover
always|3|turtle|a shell|a long neck,a pond,a spotted head,a red stripe,an egg
always|3|horse|hooves|spots,saddles,horseshoes,riders,blankets
always|3|apple|a core|a worm,a sticker,a leaf,a bruise,a bite
always|3|orange|a peel|a sticker,a leaf,a seed,a bruise,a stem
always|3|piano|keys|benches,candles,music books,photographs,wheels
always|3|television|a screen|a remote,a stand,a sticker,an antenna,a wall mount
always|3|toothbrush|bristles|stripes,batteries,caps,rubber grips,lights
always|3|comb|teeth|handles,sparkles,cases,stripes,jewels
always|3|meal|food|dessert,soup,bread,salad,music
always|3|restaurant|food|music,pizza,coffee,seafood,candlelight
always|3|castle|walls|moats,flags,drawbridges,dungeons,knights
always|3|backpack|straps|water bottles,patches,wheels,lunchboxes,key chains
always|3|skateboard|wheels|stickers,lights,painted flames,riders,scratches
always|3|sailboat|a sail|a motor,a flag,a cabin,a paddle,a dog
always|3|hammer|a handle|a claw,a rubber grip,a red color,a price tag,a loop
always|3|swing|a seat|a chain,a rope,a tire,a child,a canopy
always|3|wagon|wheels|toys,covers,puppies,blankets,stickers
always|3|mitten|a thumb|a string,a snowflake,a stripe,a pom-pom,a hole
always|3|teapot|a spout|a crack,a gold rim,a flower,a chip,a cozy
always|3|bookcase|shelves|toys,doors,wheels,photos,plants
always|3|zebra|stripes|foals,ticks,birds on its back,scars,flies
always|3|elephant|a trunk|a calf,a rider,a tusk,a muddy back,a blanket
always|3|sofa|a seat|a pillow,a blanket,a cat,a stain,a footrest
always|3|candle|a wick|a scent,a holder,a flame,a ribbon,a glass jar
always|3|crab|claws|spots,barnacles,stripes,bumps,eggs
always|3|bus|seats|upper decks,bike racks,advertisements,passengers,bells
always|3|picnic|food|lemonade,watermelon,sunshine,music,rain
always|3|bed|a mattress|a pillow,a blanket,a headboard,a canopy,a teddy bear
always|3|pencil|lead|wood,paint,rubber,glitter,metal
always|3|soup|liquid|meat,rice,cream,cheese,corn
always|3|song|a tune|a chorus,a rhyme,a dance,a drum beat,a guitar part
always|5|island|water|sand,grass,snow,ice,wildlife
always|5|circle|a center|a label,a dot,a shadow,a pattern,a number
always|5|bird|feathers|nests,songs,eggs,crests,chicks
always|5|eagle|talons|nests,chicks,fish,feathers,mountains
always|5|garden|plants|fences,ponds,benches,statues,gnomes
always|5|shadow|light|sunshine,moonlight,grass,water,snow
always|5|library|books|computers,stairs,cafes,globes,puppets
always|5|museum|exhibits|paintings,dinosaurs,guides,statues,gift shops
always|5|hospital|patients|helicopters,gardens,elevators,parking lots,fountains
always|5|storm|wind|lightning,snow,hail,thunder,rain
always|5|ocean|salt water|coral,seaweed,ice,oil,foam
always|5|sentence|words|commas,names,numbers,adjectives,quotation marks
always|5|lake|water|ice,mud,algae,sand,seaweed
always|5|airplane|wings|propellers,passengers,logos,stripes,movies
always|5|snake|scales|stripes,rattles,spots,fangs,hoods
always|5|city|people|buses,subways,rivers,skyscrapers,bridges
always|5|forest|trees|deer,bears,paths,streams,cabins
always|5|pen|ink|glitter,metal,rubber,gold,fur
always|5|pond|water|ice,mud,algae,duckweed,trash
always|5|penguin|feathers|eggs,chicks,yellow crests,scars,fish
always|5|boat|a hull|a sail,an oar,a motor,a flag,a cabin
always|5|ladder|rungs|wheels,hooks,shelves,rubber feet,paint drips
always|5|cave|an opening|a bat,a stream,a painting,a crystal,a bear
always|5|whale|a blowhole|a calf,a scar,a barnacle,a spot,a tooth
always|5|dictionary|words|illustrations,maps,ribbons,tabs,stickers
always|5|poem|lines|rhymes,pictures,titles,choruses,animals
always|5|newspaper|articles|comics,crosswords,cartoons,coupons,weather maps
always|5|mammal|lungs|hooves,tails,stripes,horns,whiskers
always|5|reptile|scales|legs,shells,spikes,stripes,frills
always|5|hurricane|strong winds|floods,hailstones,tornadoes,power cuts,rainbows
always|5|tornado|spinning air|hail,rain,lightning,dust,smoke
always|5|waterfall|falling water|ice,moss,sunlight,mud,foam
always|5|iceberg|ice|snow,slush,algae,sunlight,dirt
always|5|harbor|water|fog,ice,oil,seaweed,traffic
always|5|choir|singers|robes,pianos,solos,conductors,microphones
always|5|concert|music|singing,dancing,confetti,popcorn,rain
always|5|airport|a runway|a train station,a helicopter,a gift shop,a moving walkway,a hotel
always|5|rocket|an engine|an astronaut,a fin,a flag,a stripe,a window
always|5|aquarium|water|sand,coral,seaweed,gravel,salt
always|5|atlas|maps|globes,flags,charts,ribbons,photographs
always|5|paragraph|sentences|quotations,questions,numbers,names,exclamation marks
always|5|thunderstorm|lightning|hail,sleet,flooding,snow,sunshine
always|5|blizzard|snow|thunder,ice,sleet,hail,lightning
always|5|rainforest|trees|jaguars,monkeys,waterfalls,sloths,rivers
always|5|swamp|water|moss,fog,ice,duckweed,litter
always|5|lighthouse|a light|a keeper,a stripe,a foghorn,a bell,a flag
always|5|windmill|blades|stripes,millstones,balconies,flags,flowers
always|5|keyboard|keys|lights,cords,number pads,batteries,stickers
always|5|password|characters|numbers,capital letters,symbols,spaces,dashes
always|5|wheelbarrow|a wheel|a brick,a shovel,a rusty spot,a pile of leaves,a flat tire
always|5|helicopter|rotor blades|wheels,searchlights,stripes,rope ladders,passengers
always|5|marathon|runners|medals,costumes,wheelchairs,crowds,water stations
always|5|bakery|ovens|bells,cafes,donuts,delivery vans,cakes
always|5|envelope|a flap|a stamp,a window,a letter,an address,a sticker
always|7|election|candidates|posters,debates,parades,speeches,recounts
always|7|orchestra|musicians|violins,drums,audiences,stages,soloists
always|7|desert|little rain|sand,heat,snow,dust,oil
always|7|recipe|ingredients|photos,spices,eggs,timers,nuts
always|7|debate|sides|judges,microphones,audiences,trophies,timers
always|7|country|borders|coastlines,mountains,kings,rivers,deserts
always|7|biography|a real person|a photograph,a map,an index,a timeline,a family tree
always|7|planet|an orbit|a moon,a ring,an ocean,a volcano,a storm
always|7|contract|an agreement|a lawyer,a stamp,a deadline,a witness,a seal
always|7|trial|a judge|a jury,a witness,a reporter,a camera,an audience
always|7|mirror|a shiny surface|a frame,a handle,a crack,a light,a smudge
always|7|staircase|steps|railings,landings,windows,carpets,paintings
always|7|orchard|trees|apples,cherries,ladders,bees,scarecrows
always|7|earthquake|shaking|flooding,fire,dust,panic,rain
always|7|meadow|grass|clover,snow,hay,mud,heather
always|7|interview|questions|cameras,microphones,job offers,handshakes,notes
always|7|volcano|a vent|a crater lake,a lava flow,a snowcap,a plume of smoke,a village
always|7|glacier|ice|snow,meltwater,dirt,algae,slush
always|7|peninsula|water on three sides|sand,forest,farmland,snow,traffic
always|7|canyon|steep walls|rivers,caves,cacti,bridges,trails
always|7|monarchy|a monarch|a parliament,a castle,a royal yacht,a colony,a palace guard
always|7|democracy|elections|kings,presidents,political parties,senates,parades
always|7|invention|an inventor|a patent,a motor,a battery,a wire,a prize
always|7|auction|bidders|paintings,cars,antiques,cameras,jewels
always|7|tournament|competitors|trophies,referees,spectators,medals,mascots
always|7|ecosystem|living things|trees,fish,mountains,rivers,birds
always|7|government|leaders|kings,presidents,parliaments,elections,palaces
always|7|novel|characters|illustrations,maps,dragons,happy endings,footnotes
always|7|fable|a moral|a talking animal,a king,a fox,a spell,a castle
always|7|encyclopedia|facts|photographs,maps,diagrams,timelines,indexes
always|7|equation|an equals sign|a fraction,a letter,a decimal,a negative number,a square root
always|7|vertebrate|a backbone|a tail,a shell,a beak,a mane,a pair of wings
always|7|continent|land|rainforest,desert,farmland,snow,oil
always|7|polygon|straight sides|right angles,equal sides,parallel sides,labels,diagonals
always|7|parallelogram|parallel sides|right angles,equal sides,labels,shaded parts,arrows
sort|adjective|abundant,afraid,amiable,ancient,angry,arrogant,asleep,awake,beautiful,big,bitter,blameless,blue,brave,bright,brown,bumpy,calm
sort|adjective|candid,chaotic,chilly,clean,clever,closed,cold,common,conceited,content,cool,courageous,courteous,cowardly,damp,dark,deep,defiant
sort|adjective|diligent,dirty,disorderly,drenched,dry,eager,early,easy,ecstatic,empty,enormous,exact,exhausted,extravagant,fast,feeble,first,frank
sort|adjective|freezing,friendly,frugal,full,furious,fuzzy,generous,glad,good,great,greedy,green,guilty,happy,hard,hardworking,hostile,hot
sort|adjective|huge,humble,hungry,ill,impolite,innocent,invisible,keen,large,last,lasting,late,little,lonely,loud,mad,meager,modern
sort|adjective|modest,moist,noisy,obedient,old,opaque,open,ordinary,permanent,plentiful,polite,precise,pretty,prickly,private,proud,prudent,public
sort|adjective|purple,quick,quiet,rapid,rare,rebellious,red,reluctant,rich,rough,rude,sad,salty,scanty,scarce,scared,second,selfish
sort|adjective|shallow,short,shut,sick,silent,silky,simple,skinny,slow,small,smart,smooth,soft,sour,sparse,spicy,starving,sweet
sort|adjective|tall,temporary,terrified,thick,thin,thrifty,tiny,tired,tranquil,transparent,unclear,uncommon,unfriendly,unhappy,unwilling,vague,visible,vivid
sort|adjective|warm,wasteful,weak,wealthy,weary,wet,wise,yellow,young
sort|writing|index,glossary,preface,appendix,symphony,concerto,sonata,overture,waltz,minuet
sort|idea|biology,chemistry,physics,geology,astronomy,ecology
sort|food|meat
sort|adjective|dusty,royal,shiny,electric,kind,spoiled,jealous,strong,shy,sneaky,solid,official,new,cheap,precious,valuable,plain,sandy,clear,bright,colorful,secret,sorry,nervous,busy,fertile,expensive,dangerous,cheerful,sleepy,distant,sharp,neat,careful,messy,poor
sort|object|furniture
sort|verb|glance,stare,peer,gaze,squint,glimpse,nibble,gobble,munch,chew,gulp,devour,grasp,clutch,grip,clasp,cradle
sort|verb|accept,argue,arrive,ascend,attack,begin,boast,bow,buy,carry,climb,collect,compliment,conceal,consider,criticize,cry,damage
sort|verb|decline,decrease,delay,depart,descend,disclose,discover,dislike,dive,end,enlarge,exclaim,exclude,expand,fail,find,finish,fix
sort|verb|float,forget,gather,give,grab,grow,guess,hesitate,hide,hoard,hold,hurry,include,increase,insult,interrupt,invite,jump
sort|verb|keep,laugh,leap,leave,like,loathe,lose,love,march,measure,mend,murmur,mutter,pause,play,ponder,praise,protest
sort|verb|pull,purchase,push,rebel,reduce,refuse,remember,repair,reveal,run,saunter,sell,share,shout,shrink,sink,speak,spill
sort|verb|stammer,start,stretch,stride,stroll,succeed,surrender,take,talk,tickle,tremble,trudge,unwrap,wade,walk,wander,wash,weep
sort|verb|whisper,win,worry,yell
sort|adverb|above,always,below,inside,never,outside
sort|adjective|pleased
sort|plant|bud,blossom
sort|animal|alligator,amphibian,ant,bat,bee,beetle,bird,butterfly,calf,cat,caterpillar,chick,cod,cow,crocodile,crow,cygnet,deer
sort|animal|dog,duck,duckling,eagle,eaglet,elephant,fawn,fish,foal,frog,giraffe,goldfish,goose,gosling,grasshopper,hen,horse,iguana
sort|animal|insect,joey,kangaroo,kitten,ladybug,lamb,larva,lion,lizard,mammal,moth,mouse,owl,owlet,parrot,pig,piglet,pupa
sort|animal|puppy,rabbit,reptile,robin,rooster,salamander,salmon,shark,sheep,snail,snake,sparrow,swan,tadpole,trout,tuna,turtle,whale
sort|plant|bark,branch,daisy,flower,grass,maple,oak,petal,rose,seed,sprout,tree
sort|person|army,astronomer,baby,baker,beginner,biologist,carpenter,champion,child,clown,conductor,critic,crowd,doctor,enemy,expert,farmer,foe
sort|person|friend,gardener,ghost,giant,grandpa,hero,infant,judge,knight,loser,neighbor,novice,nurse,optimist,painter,pal,pessimist,photographer
sort|person|pilot,plumber,professor,rebel,scientist,servant,soldier,specialist,student,tailor,teacher,toddler,trainee,visitor,volunteer,writer
sort|food|almond,apple,bacon,banana,bean,beef,bread,cake,candy,carrot,cashew,cherry,cocoa,coffee,cookie,corn,crust,cupcake
sort|food|drink,egg,feast,fruit,fudge,grape,ham,honey,juice,leftovers,lemon,lemonade,lettuce,lime,milk,noodle,nut,onion
sort|food|pea,peach,peanut,pear,pecan,pickle,pie,plum,pork,potato,sausage,soup,sugar,tea,vegetable,walnut,water,yolk
sort|body|ankle,arm,cell,elbow,fin,finger,foot,frown,hand,jaw,knee,leg,molar,nucleus,smile,tears,toe,wing
sort|body|wrinkles,wrist
sort|object|airplane,alarm,anchor,apartment,apron,bag,ball,balloon,bandage,barrel,basket,bath,bathtub,baton,bed,bicycle,blanket,blocks
sort|object|boat,book,bottle,bowl,box,brick,brush,bubble,bucket,bus,cabin,camera,cane,car,cart,cello,chair,clock
sort|object|coat,computer,cottage,cotton,coupon,crate,crown,cup,curtain,desk,diamond,disguise,doll,door,dresser,drill,drum,elevator
sort|object|flute,garbage,gate,gem,gift,glass,glasses,guitar,hammer,hinge,house,hut,igloo,ink,instrument,jacket,jar,keel
sort|object|key,keyboard,keys,kite,lace,ladder,laundry,lens,lid,lock,mansion,marker,mask,medal,microscope,mirror,money,mop
sort|object|needle,oven,paper,parachute,pen,pencil,penny,piano,pillow,plate,pliers,present,prize,puzzle,raft,rake,robot,roof
sort|object|rope,ruler,sandpaper,saw,scarf,screwdriver,ship,shirt,shoe,shorts,sign,silk,skyscraper,sleeve,soap,sock,socks,sofa
sort|object|staircase,stairs,stethoscope,stool,string,strings,sweater,swing,table,tattoo,telescope,tent,ticket,tool,towel,tower,toy,train
sort|object|treasure,trophy,truck,trumpet,vehicle,violin,wagon,wall,wheel,window,wrench,yo-yo
sort|place|airport,attic,basement,bathroom,bedroom,border,canyon,cliff,club,court,creek,desert,entrance,entry,exit,floor,garden,ground
sort|place|hallway,hill,home,house,kitchen,lake,library,market,meadow,mountain,ocean,orchard,park,plateau,pond,pool,river,road
sort|place|room,ruins,shop,station,store,stream,street,valley,well,yard
sort|nature|air,aluminum,asteroid,breeze,cloud,comet,copper,downpour,drizzle,dust,fire,fog,fossil,galaxy,gale,gas,gold,granite
sort|nature|hail,helium,ice,iron,Jupiter,light,limestone,metal,meteor,moon,mud,oxygen,pebble,planet,puddle,rain,rock,sand
sort|nature|Saturn,silver,sky,sleet,smoke,snow,star,stars,stone,storm,sun,sunshine,sweat,thunder,tin,tsunami,water,wind
sort|nature|wood
sort|time|afternoon,bedtime,birthday,breakfast,dawn,day,February,January,lunch,Monday,morning,night,noon,November,October,spring,summer,today
sort|time|Tuesday,winter,yesterday
sort|happening|applause,attack,award,battle,charity,command,complaint,crime,danger,defeat,donation,drought,earthquake,effort,erosion,excitement,exercise,famine
sort|happening|fight,game,germ,goal,greeting,harvest,homework,improvement,infection,injury,joke,laughter,lesson,magic,mistake,party,practice,protest
sort|happening|race,review,surrender,test,traffic,trial,triumph,victory
sort|idea|advantage,benefit,bonus,budget,democracy,dictatorship,discount,government,grade,guess,harm,hope,insult,invitation,less,list,manners,mastery
sort|idea|monarchy,more,music,name,offer,oligarchy,please,poison,price,profit,republic,reward,rule,rumor,savings,secret,sight,story
sort|idea|team,thanks,worry
sort|writing|apostrophe,biography,chapter,chorus,colon,comma,diary,draft,epilogue,essay,fable,haiku,hyphen,novel,page,play,poem,prologue
sort|writing|revision,scene,semicolon,song,sonnet,stanza
sort|shape|centimeter,circle,cone,cube,cylinder,foot,inch,line,meter,mile,oval,prism,pyramid,rectangle,shape,sphere,square,triangle
sort|shape|yard
)";

} // namespace quorla::gen
