// SPDX-License-Identifier: GPL-3.0-or-later
// The graded word list of the reading levels: pairs of words joined by a relation, and families of
// words for sorting. Each line names the youngest grade band that knows it: 3 for grades 3–4, 5 for
// grades 5–6, 7 for grades 7–8; a word belongs to the youngest band of any line that uses it.
//   type|band|a|b       opposite, synonym (both ways), member (a is a kind of b), part (a is part
//                       of b), tool (a worker uses b), young (a grows into b), cause (a brings b),
//                       degree (a, and more so b), sequence (b comes after a)
//   group|band|name|w1,w2,...   words of one family; "name" is how the family is said
//   always|band|thing|what it always has|things it only sometimes has
// Every pair has been read for one clear answer: no word of a relation also fits it with a second
// word of the same kind unless both are listed.
namespace quorla::gen {

extern const char* const wordTable;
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
always|3|tree|roots|leaves,fruit,flowers,nests,swings
always|3|book|pages|pictures,maps,jokes,stickers
always|3|shoe|a sole|laces,buckles,socks,stripes
always|3|river|water|fish,boats,bridges,ducks
always|3|triangle|corners|colors,dots,equal sides,stripes
always|3|bicycle|wheels|bells,baskets,lights,riders
always|3|game|rules|balls,dice,cards,prizes
always|3|house|a roof|garden,chimney,garage,fence
always|5|island|water|trees,beaches,people,mountains
always|5|circle|a center|colors,lines,numbers,dots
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
always|5|ocean|salt water|whales,ships,islands,coral
always|5|sentence|words|commas,names,numbers,questions
always|7|country|borders|coastlines,mountains,kings,rivers
always|7|biography|a real person|photographs,maps,dialogue,an index
always|7|planet|an orbit|moons,rings,oceans,life
always|7|contract|an agreement|lawyers,stamps,deadlines,witnesses
always|7|trial|a judge|juries,witnesses,reporters,cameras
)";

} // namespace quorla::gen
