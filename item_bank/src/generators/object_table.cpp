// SPDX-License-Identifier: GPL-3.0-or-later
// The picture vocabulary: objects a young child knows, each with the emoji drawing that shows it and
// the facts the picture questions reason with. One object a line:
// name|code|category|sub|home|eats|use|with|from|material|colour|size|young|season|flags|parts
// Lists are comma-separated; flags are "fly", "swim" and "eat", with "?" where the answer is not
// clear-cut (a hen flutters; a snake or a lizard can swim), so that such objects never decide a question.
// A home marked "?" is one a child might name though it is not where the animal lives (a polar bear
// swims in the sea but lives on the ice): it is never an answer, and never offered as a wrong one.
// "eats" lists only what a young child would agree the animal eats: a cow eats grass rather than
// corn, a swan or a duck is not known for lettuce, a panda for leaves like the one drawn (it eats
// bamboo), and a ladybug eats tiny bugs, not leaves, so such animals list nothing.
#include "generators/objects.h"

namespace quorla::gen {

// Holds the picture vocabulary as two blocks of plain text, which parseTable in objects.cpp splits
// into ObjectInfo records the first time the vocabulary is asked for. The first block gives each
// object its own facts; the second adds links from one object to others and is read afterwards,
// since its rows look up objects by name. Nothing here is checked when the program is built: a row
// of the wrong shape shows up as a std::logic_error on first use. The text is never changed at run
// time, so adding an object or a fact means editing a row.
extern const char* const objectTable;
// Every row has exactly 16 fields, so 15 bars, and an empty field still keeps its bar. In the
// sheep row, "farm" is the home, the six bars after it pass over five empty fields (eats, use,
// with, from, material), then come "white" as colour and 3 as size, and four more bars lead to the
// parts "wool,legs". One bar too few makes 15 fields and parseTable throws; a value put in the
// wrong column of a row with the right count is not noticed.
const char* const objectTable = R"(
dog|1f415|animal|pet|house|bone,meat|||||brown|3|||swim?|tail,legs,fur
cat|1f408|animal|pet|house|fish|||||orange|2||||tail,whiskers,fur
mouse|1f401|animal|pet|house|cheese|||||grey|1||||tail,whiskers
rabbit|1f407|animal|pet|garden|carrot,lettuce|||||white|2||||ears,tail
hamster|1f439|animal|pet|house||||||orange|1||||whiskers
cow|1f404|animal|farm|farm||||||black|4||||horns,tail,legs
pig|1f416|animal|farm|farm|corn,apple|||||pink|3||||tail,snout
sheep|1f411|animal|farm|farm||||||white|3||||wool,legs
goat|1f410|animal|farm|farm||||||white|3||||horns,beard
horse|1f40e|animal|farm|farm|carrot,apple|||||brown|4|||swim?|mane,tail,legs
hen|1f414|animal|bird|farm|corn|||||white|2|chick||fly?|wings,beak,feathers
chick|1f424|animal|bird|farm|corn|||||yellow|1||spring|fly?|wings,beak
duck|1f986|animal|bird|pond||||||brown|2|||fly,swim|wings,beak,feathers
rooster|1f413|animal|bird|farm|corn|||||red|2|||fly?|wings,beak,comb
turkey|1f983|animal|bird|farm|corn|||||brown|3||autumn|fly?|wings,beak,feathers
owl|1f989|animal|bird|forest|mouse|||||brown|2|||fly|wings,beak,feathers
eagle|1f985|animal|bird|sky|fish,mouse|||||brown|3|||fly|wings,beak,feathers
parrot|1f99c|animal|bird|jungle|banana|||||green|2|||fly|wings,beak,feathers
penguin|1f427|animal|bird|ice|fish|||||black|2|||swim|wings,beak
swan|1f9a2|animal|bird|pond||||||white|3|||fly,swim|wings,beak,feathers
flamingo|1f9a9|animal|bird|pond||||||pink|3|||fly,swim?|wings,beak,feathers
peacock|1f99a|animal|bird|forest||||||blue|3|||fly?|feathers,tail
dove|1f54a|animal|bird|sky|corn|||||white|2|||fly|wings,beak,feathers
fish|1f41f|animal|sea|sea||||||blue|2|||swim|fins,tail,scales
tropical fish|1f420|animal|sea|sea||||||yellow|1|||swim|fins,tail
shark|1f988|animal|sea|sea|fish|||||grey|5|||swim|fins,teeth
whale|1f40b|animal|sea|sea||||||blue|5|||swim|fins,tail
dolphin|1f42c|animal|sea|sea|fish|||||blue|4|||swim|fins,tail
octopus|1f419|animal|sea|sea||||||purple|2|||swim|arms
crab|1f980|animal|sea|beach||||||red|1|||swim?|claws,legs
shrimp|1f990|animal|sea|sea||||||orange|1|||swim,eat|legs,tail
seal|1f9ad|animal|sea|ice|fish|||||grey|4|||swim|flippers,whiskers
turtle|1f422|animal|reptile|pond|lettuce|||||green|2|||swim|shell,legs
frog|1f438|animal|pond|pond|fly|||||green|1|||swim|legs
crocodile|1f40a|animal|reptile|river|fish,meat|||||green|5|||swim|teeth,tail,legs
snake|1f40d|animal|reptile|jungle|mouse|||||green|3|||swim?|tongue
lizard|1f98e|animal|reptile|desert|ant|||||green|1|||swim?|tail,legs
lion|1f981|animal|wild|grassland|meat|||||yellow|4||||mane,tail,claws
tiger|1f405|animal|wild|jungle|meat|||||orange|4|||swim?|stripes,tail,claws
elephant|1f418|animal|wild|grassland|leaf|||||grey|5|||swim?|trunk,tusks,ears
giraffe|1f992|animal|wild|grassland|leaf|||||yellow|5||||neck,legs
zebra|1f993|animal|wild|grassland||||||white|4||||stripes,mane
monkey|1f412|animal|wild|jungle|banana|||||brown|3||||tail,hands
gorilla|1f98d|animal|wild|jungle|banana|||||black|4||||hands
bear|1f43b|animal|wild|forest|honey,fish|||||brown|4||winter|swim?|claws,fur
polar bear|1f43b-200d-2744-fe0f|animal|wild|ice|fish|||||white|5||winter|swim|claws,fur
panda|1f43c|animal|wild|forest||||||white|4||||fur
fox|1f98a|animal|wild|forest|mouse|||||orange|2||||tail,fur
wolf|1f43a|animal|wild|forest|meat|||||grey|3||||tail,fur
deer|1f98c|animal|wild|forest|leaf|||||brown|4||||antlers,legs
squirrel|1f43f|animal|wild|forest|peanut,chestnut|||||brown|1||autumn||tail
hedgehog|1f994|animal|wild|forest||||||brown|1||||spines
kangaroo|1f998|animal|wild|grassland||||||brown|4|||swim?|pouch,tail
camel|1f42b|animal|wild|desert||||||brown|5||||hump,legs
hippo|1f99b|animal|wild|river||||||grey|5|||swim?|teeth
rhino|1f98f|animal|wild|grassland||||||grey|5||||horn
koala|1f428|animal|wild|forest|leaf|||||grey|2||||ears,fur
sloth|1f9a5|animal|wild|jungle|leaf|||||brown|2||||claws
bat|1f987|animal|wild|cave|fly|||||black|1|||fly|wings
bee|1f41d|animal|insect|garden||||||yellow|1||summer|fly|wings,stinger
butterfly|1f98b|animal|insect|garden||||||blue|1|caterpillar|summer|fly|wings
caterpillar|1f41b|animal|insect|garden|leaf|||||green|1||spring||legs
ant|1f41c|animal|insect|garden||||||black|1||||legs
ladybug|1f41e|animal|insect|garden||||||red|1||summer|fly|wings,spots
snail|1f40c|animal|insect|garden|lettuce|||||brown|1||||shell
spider|1f577|animal|insect|house|fly|||||black|1||||legs
fly|1fab0|animal|insect|house||||||black|1|||fly|wings
worm|1fab1|animal|insect|garden||||||pink|1||||
apple|1f34e|food|fruit|kitchen||||tree||red|2||autumn|eat|skin,seeds,stem
banana|1f34c|food|fruit|kitchen||||||yellow|2|||eat|peel
grapes|1f347|food|fruit|kitchen||||||purple|2|||eat|seeds
strawberry|1f353|food|fruit|kitchen||||||red|1||summer|eat|seeds,leaves
cherries|1f352|food|fruit|kitchen||||||red|1||summer|eat|stones,stems
orange|1f34a|food|fruit|kitchen||||||orange|2|||eat|peel,seeds
lemon|1f34b|food|fruit|kitchen||||||yellow|2|||eat|peel,seeds
watermelon|1f349|food|fruit|kitchen||||||green|3||summer|eat|seeds,rind
pineapple|1f34d|food|fruit|kitchen||||||yellow|3|||eat|leaves
pear|1f350|food|fruit|kitchen||||||green|2|||eat|stem,seeds
peach|1f351|food|fruit|kitchen||||||orange|2||summer|eat|stone
coconut|1f965|food|fruit|beach||||||brown|2|||eat|shell
kiwi|1f95d|food|fruit|kitchen||||||green|1|||eat|seeds
blueberries|1fad0|food|fruit|kitchen||||||blue|1||summer|eat|
carrot|1f955|food|vegetable|garden||||||orange|2|||eat|leaves
corn|1f33d|food|vegetable|farm||||||yellow|2||autumn|eat|leaves
broccoli|1f966|food|vegetable|garden||||||green|2|||eat|
lettuce|1f96c|food|vegetable|garden||||||green|2|||eat|leaves
potato|1f954|food|vegetable|farm||||||brown|2|||eat|skin
tomato|1f345|food|vegetable|garden||||||red|2||summer|eat|skin,seeds
eggplant|1f346|food|vegetable|garden||||||purple|2|||eat|
pepper|1fad1|food|vegetable|garden||||||green|2|||eat|seeds
onion|1f9c5|food|vegetable|garden||||||brown|2|||eat|skin
garlic|1f9c4|food|vegetable|garden||||||white|1|||eat|
mushroom|1f344|nature|fungus|forest||||||red|1||autumn|eat?|cap,stem
peanut|1f95c|food|nut|kitchen||||||brown|1|||eat|shell
chestnut|1f330|food|nut|forest||||||brown|1||autumn|eat|shell
bread|1f35e|food|meal|kitchen||||||brown|2|||eat|crust
cheese|1f9c0|food|meal|kitchen||||milk||yellow|2|||eat|holes
egg|1f95a|food|meal|kitchen||||hen||white|1|||eat|shell,yolk
milk|1f95b|food|drink|kitchen||||cow||white|2|||eat|
honey|1f36f|food|sweet|kitchen||||bee||yellow|2|||eat|
meat|1f356|food|meal|kitchen||||||brown|2|||eat|bone
pizza|1f355|food|meal|kitchen||||||yellow|2|||eat|crust,cheese
hamburger|1f354|food|meal|kitchen||||||brown|2|||eat|bun
cake|1f382|food|sweet|party||||||pink|3|||eat|candles
cookie|1f36a|food|sweet|kitchen||||||brown|1|||eat|
ice cream|1f366|food|sweet|kitchen||||||white|2||summer|eat|cone
lollipop|1f36d|food|sweet|party||||||pink|1|||eat|stick
doughnut|1f369|food|sweet|kitchen||||||pink|1|||eat|hole
cupcake|1f9c1|food|sweet|party||||||pink|1|||eat|
car|1f697|vehicle|road|road|||||metal|red|5||||wheels,doors,windows
bus|1f68c|vehicle|road|road|||||metal|yellow|5||||wheels,doors,windows
truck|1f69a|vehicle|road|road|||||metal|blue|5||||wheels,doors
fire engine|1f692|vehicle|road|road|||||metal|red|5||||wheels,ladder
police car|1f693|vehicle|road|road|||||metal|blue|5||||wheels,doors
ambulance|1f691|vehicle|road|road|||||metal|white|5||||wheels,doors
tractor|1f69c|vehicle|road|farm|||||metal|green|5||||wheels
bicycle|1f6b2|vehicle|road|road|||||metal|green|3||||wheels,pedals
train|1f686|vehicle|rail|rail|||||metal|blue|5||||wheels,carriages
airplane|2708|vehicle|air|sky|||||metal|white|5|||fly|wings,wheels
helicopter|1f681|vehicle|air|sky|||||metal|blue|5|||fly|blades
rocket|1f680|vehicle|air|space|||||metal|white|5|||fly|
boat|26f5|vehicle|water|sea|||||wood|white|5||||sail
ship|1f6a2|vehicle|water|sea|||||metal|white|5||||
canoe|1f6f6|vehicle|water|river|||||wood|brown|4||||paddle
scooter|1f6f4|vehicle|road|road|||||metal|blue|3||||wheels
hat|1f3a9|clothing|head|bedroom|||head||cloth|black|2||||brim
cap|1f9e2|clothing|head|bedroom|||head||cloth|blue|2||summer||peak
crown|1f451|clothing|head|castle|||head||gold|yellow|2||||jewels
glasses|1f453|clothing|face|bedroom|||eye||glass|black|1||||lenses
sunglasses|1f576|clothing|face|beach|||eye,sun||plastic|black|1||summer||lenses
shirt|1f455|clothing|body|bedroom|||||cloth|blue|2||||sleeves,collar
dress|1f457|clothing|body|bedroom|||||cloth|blue|3||||skirt
jeans|1f456|clothing|legs|bedroom|||leg||cloth|blue|3||||pockets,legs
scarf|1f9e3|clothing|neck|bedroom|||||wool|red|2||winter||
gloves|1f9e4|clothing|hands|bedroom|||hand||wool|green|1||winter||fingers
socks|1f9e6|clothing|feet|bedroom|||foot,shoe||wool|red|1||||
shoe|1f45f|clothing|feet|bedroom|||foot,sock||cloth|blue|2||||laces,sole
boot|1f462|clothing|feet|bedroom|||foot||leather|brown|2||winter||heel
coat|1f9e5|clothing|body|bedroom|||||cloth|brown|3||winter||buttons,sleeves
swimsuit|1fa71|clothing|body|beach|||||cloth|blue|2||summer||
key|1f511|tool|house|house||open|lock||metal|yellow|1||||
lock|1f512|tool|house|house||close|key||metal|yellow|1||||
hammer|1f528|tool|work|shed||hit|||wood|brown|2||||handle,head
saw|1fa9a|tool|work|shed||cut|wood||metal|grey|2||||handle,teeth
screwdriver|1fa9b|tool|work|shed||turn|||metal|red|1||||handle
scissors|2702|tool|school|school||cut|paper||metal|red|1||||blades
pencil|270f|tool|school|school||write|paper||wood|yellow|1||||point,eraser
crayon|1f58d|tool|school|school||draw|paper||wax|red|1||||
paintbrush|1f58c|tool|school|school||paint|palette||wood|red|1||||bristles
ruler|1f4cf|tool|school|school||measure|||plastic|yellow|1||||
book|1f4d5|tool|school|school||read|||paper|red|2||||pages,cover
backpack|1f392|tool|school|school||carry|||cloth|red|2||||straps
paper|1f4c4|tool|school|school||write|pencil||paper|white|1||||
palette|1f3a8|tool|school|school||paint|paintbrush||wood|brown|2||||
toothbrush|1faa5|tool|bathroom|bathroom||brush|tooth||plastic|blue|1||||bristles
soap|1f9fc|tool|bathroom|bathroom||wash|||soap|blue|1||||
sponge|1f9fd|tool|bathroom|bathroom||wash|||sponge|yellow|1||||
bathtub|1f6c1|furniture|bathroom|bathroom||wash|||metal|white|5||||tap
toilet|1f6bd|furniture|bathroom|bathroom|||||porcelain|white|4||||lid
broom|1f9f9|tool|house|house||sweep|||wood|brown|3||||bristles,handle
bucket|1faa3|tool|house|house||carry|||metal|blue|2||||handle
umbrella|2602|tool|weather|house||rain|rain||cloth|purple|3||||handle
fork|1f374|tool|kitchen|kitchen||eat|||metal|grey|1||||prongs
spoon|1f944|tool|kitchen|kitchen||eat|||metal|grey|1||||
knife|1f52a|tool|kitchen|kitchen||cut|bread||metal|grey|1||||blade,handle
cup|2615|tool|kitchen|kitchen||drink|||china|white|1||||handle
teapot|1fad6|tool|kitchen|kitchen||pour|||china|green|2||||spout,lid,handle
pan|1f373|tool|kitchen|kitchen||cook|egg||metal|black|2||||handle
bowl|1f963|tool|kitchen|kitchen||eat|spoon||china|blue|1||||
basket|1f9fa|tool|house|house||carry|||wood|brown|2||||handle
needle|1faa1|tool|sewing|house||sew|thread||metal|grey|1||||eye
thread|1f9f5|tool|sewing|house||sew|needle||cloth|red|1||||
yarn|1f9f6|tool|sewing|house||knit||sheep|wool|red|1||||
magnifying glass|1f50d|tool|science|school||look|||glass|blue|1||||lens,handle
magnet|1f9f2|tool|science|school||pick up|||metal|red|1||||
ladder|1fa9c|tool|house|shed||climb|||wood|brown|4||||steps
light bulb|1f4a1|tool|house|house||light|||glass|yellow|1||||
candle|1f56f|tool|house|house||light|||wax|white|1||||wick
flashlight|1f526|tool|house|house||light|||metal|grey|1||||
telephone|260e|tool|house|house||talk|||plastic|red|2||||
clock|23f0|tool|house|bedroom||tell time|||metal|red|2||||hands,bell
computer|1f4bb|tool|house|house||type|||plastic|grey|3||||keys,screen
television|1f4fa|tool|house|house||watch|||plastic|grey|3||||screen
camera|1f4f7|tool|house|house||take pictures|||plastic|black|1||||lens
chair|1fa91|furniture|house|house||sit|||wood|brown|3||||legs,back,seat
bed|1f6cf|furniture|house|bedroom||sleep|||wood|blue|5||||pillow,blanket
couch|1f6cb|furniture|house|house||sit|||cloth|green|5||||cushions
door|1f6aa|furniture|house|house||open|key||wood|brown|5||||handle
window|1fa9f|furniture|house|house||look|||glass|blue|4||||glass,frame
guitar|1f3b8|instrument|strings|music||play|||wood|red|3||||strings,neck
violin|1f3bb|instrument|strings|music||play|||wood|brown|2||||strings,bow
drum|1f941|instrument|drums|music||play|||wood|red|3||||sticks
trumpet|1f3ba|instrument|wind|music||play|||metal|yellow|2||||
saxophone|1f3b7|instrument|wind|music||play|||metal|yellow|3||||keys
piano|1f3b9|instrument|keys|music||play|||wood|black|5||||keys
bell|1f514|instrument|bell|music||ring|||metal|yellow|1||winter||
ball|26bd|toy|sport|park||kick|||leather|white|2||||
basketball|1f3c0|toy|sport|park||throw|||rubber|orange|2||||
tennis ball|1f3be|toy|sport|park||hit|||rubber|green|1||||
teddy bear|1f9f8|toy|toy|bedroom||hug|||cloth|brown|2||||ears
kite|1fa81|toy|toy|park||fly|||paper|red|3||spring|fly?|tail,string
balloon|1f388|toy|party|party||play|||rubber|red|2|||fly?|string
yo-yo|1fa80|toy|toy|park||play|||plastic|blue|1||||string
gift|1f381|party|present|party||give|||paper|red|2||||bow
doll|1fa86|toy|toy|bedroom||play|||wood|red|1||||
dice|1f3b2|toy|game|house||play|||plastic|white|1||||dots
puzzle|1f9e9|toy|game|house||play|||cardboard|green|1||||
tree|1f333|plant|tree|park||||||green|5||summer||trunk,leaves,branches
pine tree|1f332|plant|tree|forest||||||green|5||winter||needles,trunk
palm tree|1f334|plant|tree|beach||||||green|5||summer||leaves,trunk
cactus|1f335|plant|plant|desert||||||green|3||||spines
sunflower|1f33b|plant|flower|garden||||||yellow|3||summer||petals,stem,seeds
rose|1f339|plant|flower|garden||||||red|2||summer||petals,thorns
tulip|1f337|plant|flower|garden||||||pink|2||spring||petals,stem
flower|1f33c|plant|flower|garden||||||yellow|1||spring||petals
leaf|1f341|plant|leaf|forest||||||red|1||autumn||
clover|1f340|plant|leaf|garden||||||green|1||spring||leaves
seedling|1f331|plant|plant|garden||||||green|1||spring||leaves
sun|2600|nature|sky|sky||||||yellow|5||summer||
moon|1f319|nature|sky|sky||||||yellow|5||||
star|2b50|nature|sky|sky||||||yellow|5||||points
cloud|2601|nature|weather|sky||||||white|5||||
rain|1f327|nature|weather|sky||||cloud||grey|5||spring||
snowflake|2744|nature|weather|sky||||||blue|1||winter||
snowman|26c4|nature|winter|park||||||white|4||winter||hat,nose
rainbow|1f308|nature|weather|sky||||||red|5||||colours
lightning|26a1|nature|weather|sky||||||yellow|5||||
fire|1f525|nature|fire|house||||||orange|2||||flames
house|1f3e0|building|home|town||||||red|5||||roof,door,windows
castle|1f3f0|building|home|town||||||grey|5||||towers
tent|26fa|building|home|forest||||||green|4||summer||
school|1f3eb|building|town|town||||||red|5||||
hospital|1f3e5|building|town|town||||||white|5||||
nest|1faba|building|home|tree||||||brown|2||spring||eggs
shell|1f41a|nature|beach|beach||||||pink|1||summer||
web|1f578|nature|home|||||||grey|3||||threads
sea|1f30a|nature|water|||||||blue|5|||swim?|waves
desert|1f3dc|nature|land|||||||yellow|5||summer||sand
ice|1f9ca|nature|water|||||||blue|1||winter|eat?|
tooth|1f9b7|body|mouth|||||||white|1||||
wood|1fab5|nature|material|||||||brown|3||||
)";

// Where animals live and what young things become, for the picture analogies: each list holds every
// pictured home or grown form a young child would give, so that a wrong picture can be checked
// against it.
extern const char* const objectLinkTable;
// Each row is link|object|targets, with the link spelt exactly "livesIn" or "becomes" and the
// object named as in objectTable. The targets are appended to that object's list, so
// "livesIn|squirrel|tree,nest" gives the squirrel the two homes tree and nest, and a second
// squirrel row would add to them instead of replacing them. Removing or renaming an object above
// without changing its rows here makes the parse throw.
const char* const objectLinkTable = R"(
livesIn|dove|nest,tree
livesIn|eagle|nest,tree
livesIn|owl|nest,tree
livesIn|parrot|nest,tree
livesIn|squirrel|tree,nest
livesIn|monkey|tree
livesIn|koala|tree
livesIn|sloth|tree
livesIn|spider|web,house
livesIn|fish|sea
livesIn|tropical fish|sea
livesIn|shark|sea
livesIn|whale|sea
livesIn|dolphin|sea
livesIn|octopus|sea
livesIn|seal|sea,ice
livesIn|penguin|ice,sea?
livesIn|polar bear|ice,sea?
livesIn|camel|desert
livesIn|dog|house
livesIn|cat|house
livesIn|hamster|house
becomes|egg|chick
becomes|chick|hen,rooster
becomes|caterpillar|butterfly
)";

} // namespace quorla::gen
