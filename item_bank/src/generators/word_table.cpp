// SPDX-License-Identifier: GPL-3.0-or-later
// The graded word list of the reading levels: pairs of words joined by a relation, and families of
// words for sorting. Each line names the youngest grade band that knows it: 3 for grades 3–4, 5 for
// grades 5–6, 7 for grades 7–8; a word belongs to the youngest band of any line that uses it.
//   type|band|a|b       opposite, synonym (both ways), member (a is a kind of b), part (a is part
//                       of b), tool (a worker uses b), young (a grows into b), cause (a brings b),
//                       degree (a, and more so b), sequence (b comes after a)
//   group|band|name|w1,w2,...   words of one family; "name" is how the family is said
//   always|band|thing|what it always has|things it only sometimes has
//   assoc|band|word|w1,w2,...   things the word brings to mind (not its opposite, not the same
//                       meaning): tempting wrong choices when a question asks about the word
// Every pair has been read for one clear answer: no word of a relation also fits it with a second
// word of the same kind unless both are listed.
namespace quorla::gen {

// Holds the whole word bank as one block of text compiled into the program, reached through a
// single constant pointer. Nothing here parses the text or checks it, so whoever reads it has to
// split it into lines, then fields, then list items. The first field of a line decides how the
// rest is read: the pair relations and the two list types have four fields, while the lines on
// what a thing has have five. Facts about one word are scattered over several lines and are tied
// together by spelling alone, so an edit to one line can change what is true of a word used in
// another.
extern const char* const wordTable;
// The pointer is set from a string literal, which is constant initialization, so it is valid
// before any dynamic initializer in the program runs and stays valid until the program ends.
// Nobody owns or frees the text, and it must not be written to. It ends with a null character and
// carries no length, so finding its size means scanning all of it; a reader that needs the lines
// often does better to split them once and keep the result.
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
synonym|7|vivid|bright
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
degree|7|content|ecstatic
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
sequence|7|prologue|epilogue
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
always|3|tree|roots|leaves,fruit,flowers,nests,swings
always|3|book|pages|pictures,maps,jokes,stickers
always|3|shoe|a sole|laces,buckles,socks,stripes
always|3|river|water|fish,boats,bridges,ducks
always|3|triangle|corners|colors,dots,equal sides,stripes
always|3|bicycle|wheels|bells,baskets,lights,riders
always|3|game|rules|balls,dice,cards,prizes
always|3|house|a roof|garden,chimney,garage,fence
always|5|island|water|trees,beaches,people,mountains
always|5|circle|a center|colors,stripes,numbers,dots
always|5|bird|feathers|nests,songs,eggs,flight
always|5|garden|plants|fences,ponds,benches,statues
always|5|shadow|light|sun,trees,people,night
always|5|library|books|computers,stairs,windows,cafes
always|7|election|candidates|posters,debates,parades,speeches
always|7|orchestra|musicians|violins,drums,audience,stage
always|7|desert|little rain|sand,camels,cacti,heat
always|7|recipe|ingredients|oven,sugar,pictures,spices
always|7|debate|sides|judges,microphones,audience,trophies
always|3|sandwich|bread|cheese,ham,lettuce,butter
always|3|farm|land|cows,tractors,barns,horses
always|3|zoo|animals|lions,gift shops,trains,ponds
always|3|fire|heat|smoke,sparks,logs,fireplaces
always|3|snowman|snow|hats,scarves,carrots,buttons
always|3|pizza|crust|cheese,mushrooms,pepperoni,olives
always|3|school|students|buses,gyms,lockers,playgrounds
always|5|museum|exhibits|paintings,dinosaurs,guides,statues
always|5|hospital|patients|helicopters,gardens,elevators,parking lots
always|5|storm|wind|lightning,snow,hail,rainbows
always|5|ocean|salt water|icebergs,ships,islands,coral
always|5|sentence|words|commas,names,numbers,questions
always|7|country|borders|coastlines,mountains,kings,rivers
always|7|biography|a real person|photographs,maps,dialogue,an index
always|7|planet|an orbit|moons,rings,oceans,life
always|7|contract|an agreement|lawyers,stamps,deadlines,witnesses
always|7|trial|a judge|juries,witnesses,reporters,cameras
always|3|chair|a seat|arms,cushions,wheels,stripes
always|3|car|wheels|a sunroof,a roof rack,stripes,a trailer
always|3|square|four sides|colors,dots,stripes,shading
always|3|rectangle|four corners|four equal sides,dots,stripes,colors
always|3|week|seven days|holidays,birthdays,rain,snow
always|3|year|twelve months|a leap day,snow,a vacation,a party
always|3|fish|gills|whiskers,stripes,spots,sharp teeth
always|3|spider|eight legs|a fuzzy body,stripes,spots,a red mark
always|3|insect|six legs|wings,stingers,spots,stripes
always|3|kite|a string|a tail,bows,stripes,a picture
always|3|mountain|a top|snow,caves,trails,a flag
always|3|calendar|dates|pictures,holidays,stickers,notes
always|3|coin|two sides|a hole,an eagle,a ridged edge,a gold color
always|3|team|members|a coach,uniforms,a mascot,a captain
always|3|race|a finish line|medals,a crowd,prizes,horses
always|3|store|things for sale|carts,a bakery,a parking lot,toys
always|3|umbrella|a handle|stripes,polka dots,a hook,a button
always|3|turtle|a shell|flippers,spots,stripes,a long neck
always|3|horse|hooves|spots,a saddle,horseshoes,a braided mane
always|3|apple|skin|worms,stickers,spots,a leaf
always|3|orange|a peel|seeds,a sticker,spots,a leaf
always|3|piano|keys|pictures,a bench,candles,stickers
always|3|television|a screen|a remote,legs,stickers,a stand
always|3|toothbrush|bristles|stripes,batteries,a cap,a rubber grip
always|3|comb|teeth|a handle,sparkles,a case,stripes
always|3|meal|food|dessert,candles,soup,guests
always|3|restaurant|food|waiters,tablecloths,music,a patio
always|3|castle|walls|a moat,a flag,a drawbridge,a dungeon
always|3|backpack|straps|a water bottle,patches,wheels,a lunchbox
always|3|tricycle|three wheels|a bell,a basket,streamers,a horn
always|3|skateboard|wheels|stickers,lights,painted flames,a rider
always|3|sailboat|a sail|a motor,oars,a flag,a cabin
always|3|hammer|a handle|a claw,a rubber grip,paint spots,a red color
always|3|swing|a seat|chains,ropes,a tire,a child
always|3|wagon|wheels|a handle,toys,stripes,a cover
always|3|mitten|a thumb|stripes,snowflakes,a string,fur
always|3|teapot|a spout|flowers,tea,a crack,a gold rim
always|3|bookcase|shelves|toys,doors,glass,wheels
always|3|sandbox|sand|toys,a lid,buckets,shovels
always|3|zebra|stripes|a foal,mud,a herd,birds on its back
always|3|elephant|a trunk|tusks,a calf,mud,a rider
always|3|sofa|a seat|pillows,a blanket,a cat,stripes
always|3|candle|a wick|a scent,stripes,glitter,a holder
always|3|octopus|eight arms|spots,stripes,a red color,a den
always|3|crab|claws|spots,barnacles,stripes,a blue color
always|3|bus|seats|an upper deck,a bike rack,advertisements,passengers
always|3|picnic|food|ants,a basket,a blanket,lemonade
always|5|lake|water|boats,fish,docks,swans
always|5|airplane|wings|propellers,passengers,a logo,stripes
always|5|snake|scales|stripes,rattles,spots,fangs
always|5|city|people|buses,a subway,a river,skyscrapers
always|5|forest|trees|deer,bears,paths,streams
always|5|igloo|snow|a tunnel,dogs,a lamp,furs
always|5|pen|ink|a cap,a clip,a button,glitter
always|5|pond|water|frogs,fish,ducks,lily pads
always|5|penguin|feathers|an egg,a chick,a fish in its beak,a yellow crest
always|5|boat|a hull|sails,oars,a motor,a flag
always|5|ladder|rungs|wheels,hooks,paint,a shelf
always|5|cave|an opening|bats,water,paintings,crystals
always|5|whale|a blowhole|teeth,barnacles,stripes,spots
always|5|dictionary|words|pictures,maps,a ribbon,tabs
always|5|poem|lines|rhymes,pictures,a title,a chorus
always|5|newspaper|articles|comics,crosswords,pictures,coupons
always|5|hexagon|six sides|equal sides,dots,stripes,colors
always|5|pentagon|five sides|equal sides,dots,stripes,colors
always|5|mammal|lungs|fur,hooves,tails,stripes
always|5|reptile|scales|legs,shells,spikes,stripes
always|5|hurricane|strong winds|flooding,hail,lightning,tornadoes
always|5|tornado|spinning air|hail,rain,lightning,dust
always|5|waterfall|falling water|rainbows,fish,ice,a cave behind it
always|5|iceberg|ice|penguins,seals,caves,arches
always|5|harbor|water|lighthouses,cranes,ferries,seals
always|5|choir|singers|robes,a piano,solos,a conductor
always|5|concert|music|fireworks,dancers,tickets,encores
always|5|airport|a runway|a train station,helicopters,gift shops,moving walkways
always|5|rocket|an engine|astronauts,fins,a flag,stripes
always|5|aquarium|water|sharks,turtles,a tunnel,jellyfish
always|5|atlas|maps|pictures,flags,charts,a ribbon
always|5|paragraph|sentences|quotations,questions,numbers,names
always|5|thunderstorm|lightning|hail,tornadoes,power cuts,rainbows
always|5|blizzard|snow|thunder,icicles,school closings,snowplows
always|5|rainforest|trees|jaguars,monkeys,waterfalls,sloths
always|5|swamp|water|alligators,cypress trees,boardwalks,herons
always|5|lighthouse|a light|a keeper,stripes,a foghorn,a bell
always|5|windmill|blades|a door,stripes,a millstone,a balcony
always|5|keyboard|keys|lights,a cord,a number pad,batteries
always|5|password|characters|numbers,capital letters,symbols,spaces
always|5|wheelbarrow|a wheel|dirt,leaves,rust,bricks
always|5|helicopter|rotor blades|wheels,a searchlight,stripes,a rope ladder
always|5|marathon|runners|medals,rain,costumes,wheelchairs
always|5|bakery|ovens|a bell on the door,a cafe,donuts,a delivery van
always|5|envelope|a flap|a stamp,a window,a letter,an address
always|7|cube|six faces|dots,numbers,colors,stripes
always|7|mirror|a shiny surface|a frame,a handle,cracks,lights
always|7|staircase|steps|a railing,carpet,a landing,a window
always|7|orchard|trees|apples,cherries,ladders,bees
always|7|earthquake|shaking|cracks,tsunamis,landslides,fires
always|7|meadow|grass|sheep,a stream,picnic blankets,fences
always|7|interview|questions|cameras,microphones,a job offer,handshakes
always|7|volcano|a vent|lava,smoke,snow,a crater lake
always|7|glacier|ice|crevasses,caves,penguins,lakes
always|7|peninsula|water on three sides|beaches,cities,cliffs,lighthouses
always|7|canyon|steep walls|a river,caves,cacti,bridges
always|7|monarchy|a monarch|a parliament,castles,a royal yacht,colonies
always|7|democracy|voting|a king,a president,political parties,a senate
always|7|invention|an inventor|a patent,a motor,batteries,wires
always|7|auction|bidders|paintings,cars,antiques,cameras
always|7|tournament|competitors|trophies,referees,spectators,medals
always|7|ecosystem|living things|trees,fish,snow,mountains
always|7|government|leaders|a king,a president,a parliament,elections
always|7|novel|characters|illustrations,a map,a dragon,a happy ending
always|7|fable|a moral|talking animals,kings,foxes,magic
always|7|encyclopedia|facts|photographs,maps,diagrams,timelines
always|7|equation|an equals sign|fractions,letters,decimals,negative numbers
always|7|vertebrate|a backbone|fur,feathers,scales,wings
always|7|continent|land|rainforests,kangaroos,penguins,glaciers
always|7|polygon|straight sides|right angles,equal sides,parallel sides,dots
always|7|parallelogram|parallel sides|right angles,four equal sides,dots,stripes
always|7|magnet|two poles|a hole,a horseshoe shape,stripes,paint
always|7|octagon|eight sides|equal sides,dots,stripes,colors
)";

} // namespace quorla::gen
