// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons.h"

#include <utility>
#include <vector>

namespace quorla {

namespace {

using Entry = std::pair<QString, Lesson>;

// Holds a fixed table that pairs each subtest name with its lesson, a one-sentence hint followed
// by three steps to work through, and gives read access to it. Both public functions walk this one
// table: lessonFor searches it for a name and hands out a pointer into it, while lessonKeys copies
// the names out in the same order. The table is built on the first call, whichever function makes
// it, and is const from then on. Those pointers therefore stay good until the program's statics
// are destroyed at exit, and callers need no set-up call first.
const std::vector<Entry>& catalogue()
{
    // Being a local static, the table is built when control first gets here, and the language
    // makes that safe even when several threads arrive together. A vector of pairs keeps the
    // written order, which a hash would lose, and nothing checks that the names are unique. If a
    // name were entered twice, lessonFor would find the earlier entry and lessonKeys would list
    // the name twice. Names are matched letter for letter, so "figure_classification" and
    // "figural_classification" are two separate entries. Entries that look alike still differ in
    // wording: "figure_matrices" speaks of colour where "reasoning_by_analogy" speaks of shading.
    // Compare the full texts before merging any.
    static const std::vector<Entry> entries{
        {QStringLiteral("picture_analogies"),
         {QStringLiteral("Make a sentence about the top two pictures. Then say it again with the bottom picture."),
          {QStringLiteral("First, look at the two pictures on top."),
           QStringLiteral("Say how they go together, in a little sentence. Like: a bird lives in a nest."),
           QStringLiteral("Now use the same sentence with the bottom picture, and find the answer that fits.")}}},
        {QStringLiteral("sentence_completion"),
         {QStringLiteral("Listen to the question again, and say what it is asking in your own words."),
          {QStringLiteral("Listen to the whole question first. Don't choose yet."),
           QStringLiteral("Think about what the question is really asking."),
           QStringLiteral("Look at every answer, then choose the one that fits best.")}}},
        {QStringLiteral("picture_classification"),
         {QStringLiteral("Say one word that is true for every picture in the top row."),
          {QStringLiteral("Look at the pictures in the top row."),
           QStringLiteral("Ask yourself: how are they all alike? Are they all animals, or all things we eat?"),
           QStringLiteral("Find the answer that is alike in the same way.")}}},
        {QStringLiteral("verbal_analogies"),
         {QStringLiteral("Make a sentence with the first two words, then try it with each answer."),
          {QStringLiteral("Read the first pair of words."),
           QStringLiteral("Make a sentence that shows how they go together."),
           QStringLiteral("Try the same sentence with each answer. Only one will make sense.")}}},
        {QStringLiteral("verbal_classification"),
         {QStringLiteral("What is true for every word in the group? Try to be exact."),
          {QStringLiteral("Read all the words in the group."),
           QStringLiteral("Find what they have in common. Be as exact as you can."),
           QStringLiteral("Choose the answer that belongs in the same group.")}}},
        {QStringLiteral("following_directions"),
         {QStringLiteral("Listen again and find the position word, like above or inside."),
          {QStringLiteral("Listen to the whole sentence before you look."),
           QStringLiteral("Listen for small words like above, below, inside and next to."),
           QStringLiteral("Find the picture that matches every part of the sentence.")}}},
        {QStringLiteral("aural_reasoning"),
         {QStringLiteral("Listen again. How many clues are there? The answer must match all of them."),
          {QStringLiteral("Listen carefully to the whole question."),
           QStringLiteral("Some questions have two clues. Remember both of them."),
           QStringLiteral("Choose the picture that matches every clue.")}}},
        {QStringLiteral("antonyms"),
         {QStringLiteral("Say the opposite in your own words first, then look at the answers."),
          {QStringLiteral("Read the word carefully."),
           QStringLiteral("Think of a word that means the opposite."),
           QStringLiteral("Find the answer that is closest to your opposite word.")}}},
        {QStringLiteral("sentence_arrangement"),
         {QStringLiteral("Find who or what the sentence is about. That usually comes first."),
          {QStringLiteral("Read all the words. They are mixed up."),
           QStringLiteral("Find the word that starts the sentence, then put the others in order."),
           QStringLiteral("Read your sentence. Choose the word that comes in the place they ask about.")}}},
        {QStringLiteral("inference"),
         {QStringLiteral("Which answer has to be true, from only what you read?"),
          {QStringLiteral("Read what you are told. Believe only what it says."),
           QStringLiteral("Ask: what must be true if this is true?"),
           QStringLiteral("Choose the answer that must be true, not one that might be true.")}}},
        {QStringLiteral("logical_selection"),
         {QStringLiteral("Look for the answer that is true every time, not only sometimes."),
          {QStringLiteral("Read what the question is about."),
           QStringLiteral("Ask: what is always part of it, every single time?"),
           QStringLiteral("Choose the answer that is always true, not just sometimes.")}}},
        {QStringLiteral("word_letter_matrix"),
         {QStringLiteral("Say the alphabet. How many letters forward does each step move?"),
          {QStringLiteral("Look across each row of letters, and down each column."),
           QStringLiteral("Count how many places in the alphabet each letter moves."),
           QStringLiteral("Move the same way to find the missing letter.")}}},
        {QStringLiteral("number_analogies"),
         {QStringLiteral("What happened between the first two? Was it more, fewer, double or half?"),
          {QStringLiteral("Look at the first pair. Count or read each one."),
           QStringLiteral("Find what happened: more, fewer, double or half?"),
           QStringLiteral("Do the same thing to the last one, and find that answer.")}}},
        {QStringLiteral("number_puzzles"),
         {QStringLiteral("Try one answer in the puzzle. Do both sides come out the same?"),
          {QStringLiteral("Look at the puzzle and find what is missing."),
           QStringLiteral("Both sides have to come out the same."),
           QStringLiteral("Try each answer in the puzzle and check which one works.")}}},
        {QStringLiteral("number_series"),
         {QStringLiteral("How much does it change from one to the next?"),
          {QStringLiteral("Look at the first few. Count or read each one."),
           QStringLiteral("Find the rule. How does it change each time?"),
           QStringLiteral("Use the same rule one more time to find what comes next.")}}},
        {QStringLiteral("arithmetic_reasoning"),
         {QStringLiteral("Do things get added, taken away, or shared? Work that out first."),
          {QStringLiteral("Listen to the whole story first."),
           QStringLiteral("Find the numbers, and what happens to them. Do they get more, or fewer?"),
           QStringLiteral("Work it out, then find the picture that shows your answer.")}}},
        {QStringLiteral("number_matrix"),
         {QStringLiteral("Check the first row. How do its numbers go together?"),
          {QStringLiteral("Look across each row of numbers, and down each column."),
           QStringLiteral("Find the rule that works every time."),
           QStringLiteral("Use that rule to find the missing number.")}}},
        {QStringLiteral("numeric_inference"),
         {QStringLiteral("Try a rule on the first row, then check that it works on the next row too."),
          {QStringLiteral("Look at the rows that are finished. Each pair of numbers turns into the number after the arrow."),
           QStringLiteral("Find one rule that works for every finished row."),
           QStringLiteral("Use the same rule on the last row to find the missing number.")}}},
        {QStringLiteral("figure_matrices"),
         {QStringLiteral("Look at the top two. What is different? Shape, size, colour or direction?"),
          {QStringLiteral("Look at the two pictures on top."),
           QStringLiteral("Find what changed: the shape, the size, the colour, or the way it points."),
           QStringLiteral("Make the same change to the bottom picture.")}}},
        {QStringLiteral("figural_analogies"),
         {QStringLiteral("What changed in the first pair? Shape, size, colour or direction?"),
          {QStringLiteral("Look at the first two pictures."),
           QStringLiteral("Find what changed: the shape, the size, the colour, or the way it points."),
           QStringLiteral("Make the same change to the next picture.")}}},
        {QStringLiteral("pattern_matrix"),
         {QStringLiteral("Look across the bottom row. What is it missing?"),
          {QStringLiteral("Look across each row, and down each column."),
           QStringLiteral("Find what stays the same and what changes."),
           QStringLiteral("Choose the picture that follows the pattern in the empty box.")}}},
        {QStringLiteral("figure_classification"),
         {QStringLiteral("Find one thing that is the same in every top shape."),
          {QStringLiteral("Look at the shapes in the top row."),
           QStringLiteral("Find what they all share: the shape, the colour, the number of sides, or something inside."),
           QStringLiteral("Choose the answer that shares the same thing.")}}},
        {QStringLiteral("figural_classification"),
         {QStringLiteral("Find one thing that is the same in every top picture."),
          {QStringLiteral("Look at the pictures in the top row."),
           QStringLiteral("Find what they all share: big or small, striped or plain, the shape, or the way it points."),
           QStringLiteral("Choose the answer that shares the same thing.")}}},
        {QStringLiteral("figural_series"),
         {QStringLiteral("Look at the first two. What changed? Now do it again."),
          {QStringLiteral("Look at the shapes from left to right."),
           QStringLiteral("Find what changes each time. Does it turn, grow, or add something?"),
           QStringLiteral("Make that change one more time to find what comes next.")}}},
        {QStringLiteral("picture_series"),
         {QStringLiteral("What changes from one picture to the next?"),
          {QStringLiteral("Look at the pictures from left to right."),
           QStringLiteral("Find what changes each time."),
           QStringLiteral("Choose the picture that comes next.")}}},
        {QStringLiteral("paper_folding"),
         {QStringLiteral("How many layers are there? A hole goes through every layer."),
          {QStringLiteral("Watch how the paper is folded."),
           QStringLiteral("Every hole goes through all the folded layers."),
           QStringLiteral("Unfold it in your mind. Each hole makes a matching hole on the other side of the fold.")}}},
        {QStringLiteral("pattern_completion"),
         {QStringLiteral("Look at the squares next to the empty space. What would come next there?"),
          {QStringLiteral("Look at the whole design, not just the empty space."),
           QStringLiteral("Find how it repeats: across the rows, down the columns, or on a slant."),
           QStringLiteral("Keep the pattern going into the empty space, then find the piece that matches every square.")}}},
        {QStringLiteral("reasoning_by_analogy"),
         {QStringLiteral("Look at the top two. What is different? Shape, size, shading or direction?"),
          {QStringLiteral("Look at the two pictures on top."),
           QStringLiteral("Find what changed: the shape, the size, the shading, or the way it points."),
           QStringLiteral("Make the same change to the bottom picture.")}}},
        {QStringLiteral("serial_reasoning"),
         {QStringLiteral("Look at the first two. What changed? Now do it again."),
          {QStringLiteral("Look at the shapes from left to right."),
           QStringLiteral("Find what changes each time. Does it turn, grow, switch, or add something?"),
           QStringLiteral("Make that change one more time to find what comes next.")}}},
        {QStringLiteral("spatial_visualization"),
         {QStringLiteral("Look at a finished row. How do its first pictures make the last one?"),
          {QStringLiteral("Look at the first row. Its last picture is made from the pictures before it."),
           QStringLiteral("Find how: are they put side by side, laid on top of each other, or is one turned first?"),
           QStringLiteral("Put the bottom row's pictures together the same way, and find the picture that matches.")}}},
    };
    // The reference matters beyond saving a copy. If the table were returned by value, the loop in
    // lessonFor would run over a temporary, and the pointer it returns would dangle as soon as the
    // function ended.
    return entries;
}

} // namespace

// Finds a lesson by exact, case-sensitive comparison: "number_series" matches the fifteenth entry
// after fourteen misses, while "Number_Series" or "number series" runs through all thirty and
// gives nullptr. The result points into the shared table, so the caller must not delete it and may
// keep it without copying the lesson. Two calls with the same name give the same address.
const Lesson* lessonFor(const QString& subtest)
{
    // The binding has to be a reference. With plain "auto" each turn of the loop would copy the
    // pair, and &lesson would be the address of a copy that dies at the end of that turn. As
    // written, "lesson" names the second half of the pair stored in the vector, so its address
    // outlives the loop. The scan is linear, which costs little for thirty short names, and it
    // stops at the first match.
    for (const auto& [name, lesson] : catalogue())
        if (name == subtest)
            return &lesson;
    // An unknown name is an ordinary result here, not an error: nothing is thrown or logged and no
    // general lesson takes its place. An empty name ends up here too, since no entry has an empty
    // key. Item keeps its subtest as plain text, so the type does not limit it to the names in the
    // table, and a caller must test the pointer before reading through it.
    return nullptr;
}

// Lists the names that have a lesson, in the order of the table and not alphabetically, so moving
// an entry changes the order callers see. Each name returned, passed to lessonFor, gives a lesson
// and not nullptr. That makes the list suited to checking the table against another set of subtest
// names.
QStringList lessonKeys()
{
    // A fresh list is built on each call, so a caller may sort or change its own without touching
    // the table or another caller's list. Code that needs the names repeatedly does better to keep
    // the result than to call again inside a loop.
    QStringList keys;
    // Taking the entry by reference avoids copying the whole lesson just to read its name.
    // Appending the name is cheap as well: QString shares its data between copies until one of
    // them is changed.
    for (const auto& entry : catalogue())
        keys.append(entry.first);
    // Holds one name per entry, thirty for the table as it stands. A new entry shows up here and
    // in lessonFor with no other edit, because neither function keeps a list or a count of its
    // own.
    return keys;
}

} // namespace quorla
