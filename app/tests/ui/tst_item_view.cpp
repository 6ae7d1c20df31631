// SPDX-License-Identifier: GPL-3.0-or-later
// The question view's decisions: stem layouts, the common scale, marks, photographs, grey
// pictures, the choice cards and the bookmark's messages, over a small pack on disk.
#include "play/item_view.h"
#include "play_fixture.h"
#include "wait_for.h"

#include <QtTest>

using namespace quorla;

using Cells = QList<std::optional<QString>>;

namespace {

/** An item from the members that matter here and a plain answer for the rest. */
Item itemWith(const QString& members)
{
    // The raw string may name id, layout and assets; a broken layout still becomes an Item here
    // and fails later, when the stem is worked out.
    Json json = Json::parse(members.toStdString());
    // update() overwrites keys that already exist, so a level, subtest, answer or choices given in
    // the members would be replaced by these plain ones.
    json.update(Json{{"level", "7"}, {"subtest", "picture_analogies"}, {"answer", "A"},
                     {"choices", Json::array({Json{{"id", "A"}, {"text", "yes"}}})}});
    return Item::fromJson(json);
}

} // namespace

// One small pack is written and loaded before the first case and then shared as const. Pure
// functions such as StemParts::of and commonScale are checked through data tables; the cases on
// ItemViewModel build a model of their own, so no choice or size carries over between them.
class TestItemView : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the temporary directory, so it is released before the folder it was loaded
    // from is deleted.
    std::shared_ptr<const ContentPack> m_pack;

    [[nodiscard]] const Item& item(const QString& id) const
    {
        const Item* found = m_pack->item(id);
        // A mistyped id ends the whole run here instead of letting a null pointer be dereferenced
        // below.
        if (!found)
            qFatal("no item %s", qPrintable(id));
        return *found;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The files have to be on disk before the pack is loaded from that folder.
        fixtures::writePlayPack(m_dir.filePath("pack"), QStringLiteral("cogat-l7"));
        m_pack = waitForTask(ContentPack::load(std::make_shared<FilePackSource>(m_dir.filePath("pack"))));
    }

    // Each row pairs an item's JSON with the expected stem type and its cells in order;
    // std::nullopt stands for the blank.
    void stemParts_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("type");
        QTest::addColumn<Cells>("cells");
        const QString a = QStringLiteral("obj/a.svg");
        const QString b = QStringLiteral("obj/b.svg");
        // The layout wins over the assets: the x-step1.svg listed here would otherwise suggest a
        // stem of fold steps.
        QTest::newRow("matrix with a blank")
            << R"({"id": "q", "layout": {"type": "matrix2x2", "cells": ["obj/a.svg", "obj/b.svg", "obj/a.svg", null]},
                   "assets": ["x-step1.svg"]})"
            << "matrix2x2" << Cells{a, b, a, std::nullopt};
        // A null cell keeps its place, so a blank at the front stays at the front.
        QTest::newRow("row") << R"({"id": "q", "layout": {"type": "row", "cells": [null, "obj/b.svg"]}})" << "row"
                             << Cells{std::nullopt, b};
        // With no layout the asset names decide. Of the three files the two steps are kept in
        // their listed order and the stem picture between them is dropped.
        QTest::newRow("fold steps leave the stem picture out")
            << R"({"id": "q", "assets": ["f/q-step1.svg", "f/q-stem.svg", "f/q-step2.svg"]})" << "steps"
            << Cells{QStringLiteral("f/q-step1.svg"), QStringLiteral("f/q-step2.svg")};
        // Neither Step1 nor the .SVG ending counts as a step, so the item falls back to its single
        // stem picture.
        QTest::newRow("step names are case-sensitive")
            << R"({"id": "q", "assets": ["f/q-Step1.svg", "f/q-step1.SVG", "f/q-stem.svg"]})" << "image"
            << Cells{QStringLiteral("f/q-stem.svg")};
        QTest::newRow("one stem picture") << R"({"id": "q", "assets": ["f/q-stem.svg"]})" << "image"
                                          << Cells{QStringLiteral("f/q-stem.svg")};
        // An asset whose name marks neither a step nor a stem adds nothing to the stem.
        QTest::newRow("no pictures") << R"({"id": "q", "assets": ["obj/a.svg"]})" << "none" << Cells{};
        QTest::newRow("a listening layout takes its pictures from the assets")
            << R"({"id": "q", "layout": {"type": "listen"}, "assets": ["f/q-stem.svg"]})" << "image"
            << Cells{QStringLiteral("f/q-stem.svg")};
    }
    void stemParts()
    {
        QFETCH(QString, json);
        QFETCH(QString, type);
        QFETCH(Cells, cells);
        const StemParts parts = StemParts::of(itemWith(json));
        QCOMPARE(parts.type, type);
        QCOMPARE(parts.cells, cells);
    }

    // A row or matrix layout must bring a list of texts and nulls. Anything else throws and is not
    // quietly shown as a question without pictures.
    void stemPartsOfBrokenLayouts_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("cells not a list") << R"({"id": "q", "layout": {"type": "row", "cells": "obj/a.svg"}})";
        QTest::newRow("a cell that is a number") << R"({"id": "q", "layout": {"type": "matrix2x2", "cells": [1, null]}})";
        QTest::newRow("cells missing") << R"({"id": "q", "layout": {"type": "row"}})";
    }
    void stemPartsOfBrokenLayouts()
    {
        QFETCH(QString, json);
        // Built outside the check below, so the expected exception can come from StemParts::of and
        // not from parsing the item.
        const Item broken = itemWith(json);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, StemParts::of(broken));
    }

    void stemWidth_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("width");
        QTest::newRow("matrix") << "m1" << 272.0;
        // Four cells of 120, three gaps of 8 and 16 around them: 480 + 24 + 16 = 520.
        QTest::newRow("row of four") << "r1" << 4 * 120.0 + 3 * 8 + 16;
        QTest::newRow("two steps") << "s1" << 2 * 120.0 + 32;
        // A single picture has no fixed cell width; its size comes from the pack, which is why
        // width() takes the pack as an argument.
        QTest::newRow("picture by its size") << "i1" << 300.0;
        QTest::newRow("no stem") << "t1" << 0.0;
    }
    void stemWidth()
    {
        QFETCH(QString, id);
        QFETCH(double, width);
        QCOMPARE(StemParts::of(item(id)).width(*m_pack), width);
    }

    // The scale is the smallest of several limits, and each row lets a different one decide. The
    // expected values are written as sums so that the margins and gaps behind them stay visible.
    void scale_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<int>("choices");
        QTest::addColumn<double>("stemWidth");
        QTest::addColumn<double>("scale");
        const double inf = std::numeric_limits<double>::infinity();
        // The 468 is the width of 500 less 32, so the scale is about 0.89: a narrow view may
        // shrink below 1.
        QTest::newRow("narrow, four text choices") << false << 500.0 << 800.0 << 4 << 0.0 << 468.0 / 528;
        QTest::newRow("narrow never grows") << false << 2000.0 << 2000.0 << 2 << 272.0 << 1.0;
        QTest::newRow("wide and tall grows to 1.8") << true << 2000.0 << 2000.0 << 3 << 272.0 << 1.8;
        // Same width, choices and stem as the row above; the height of 840 alone brings 1.8 down
        // to 1.2.
        QTest::newRow("wide, height decides") << true << 2000.0 << 840.0 << 3 << 272.0 << 1.2;
        // Too little height takes the growth away but does not shrink the question below 1.
        QTest::newRow("wide but short stays at 1") << true << 2000.0 << 500.0 << 3 << 272.0 << 1.0;
        QTest::newRow("wide, unbounded height") << true << 2000.0 << inf << 3 << 272.0 << 1.8;
        // Five cards leave 900 - 32 - 48 - 110 - 8 = 702 for 600 units of card, a scale of 1.17.
        // The stem alone would allow 868 / 272, about 3.2.
        QTest::newRow("wide, choices decide") << true << 900.0 << 1200.0 << 5
                                              << 272.0 << (900.0 - 32 - 4 * 12 - 5 * 22 - 8) / 600;
        // The stem gets 668 / 520, about 1.28, which is less than two cards would allow at this
        // width.
        QTest::newRow("stem decides") << true << 700.0 << 1200.0 << 2 << 520.0 << (700.0 - 32) / 520;
        // A width of 0 must give exactly 0, not the negative number left after taking off the
        // margin.
        QTest::newRow("no width yet") << false << 0.0 << 0.0 << 4 << 272.0 << 0.0;
    }
    void scale()
    {
        QFETCH(bool, wide);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(int, choices);
        QFETCH(double, stemWidth);
        QFETCH(double, scale);
        // QCOMPARE compares doubles with a small tolerance, so the fractions in the table need not
        // match to the last bit.
        QCOMPARE(commonScale(wide, width, height, choices, stemWidth), scale);
    }

    void marks_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("reveal");
        QTest::addColumn<QStringList>("marks"); // of A, B, C; B is right
        QTest::newRow("unanswered, revealing") << "" << true << QStringList{"none", "none", "none"};
        QTest::newRow("unanswered, picking") << "" << false << QStringList{"none", "none", "none"};
        QTest::newRow("wrong, revealed") << "A" << true << QStringList{"wrong", "right", "none"};
        QTest::newRow("right, revealed") << "B" << true << QStringList{"none", "right", "none"};
        QTest::newRow("picked, not revealed") << "C" << false << QStringList{"none", "none", "picked"};
    }
    void marks()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, reveal);
        QFETCH(QStringList, marks);
        // Indexed by the number of the Mark value, so this order has to follow the enum: none,
        // right, wrong, picked.
        const QStringList names{"none", "right", "wrong", "picked"};
        const QStringList ids{"A", "B", "C"};
        for (int i = 0; i < ids.size(); ++i)
            QCOMPARE(names.at(int(markFor(item("m1"), ids[i], chosen, reveal))), marks[i]);

        // The same row now goes through the model, whose cards carry the mark as text and must
        // agree with markFor.
        ItemViewModel model(m_pack, PictureStyle::drawings);
        model.setItemId(QStringLiteral("m1"));
        model.setChosen(chosen);
        model.setReveal(reveal);
        const QVariantList cards = model.choices();
        QCOMPARE(cards.size(), 3);
        for (int i = 0; i < ids.size(); ++i) {
            const auto card = cards[i].value<ChoiceCard>();
            QCOMPARE(card.mark, marks[i]);
            // Once revealed the answer stands; while picking every card stays pressable.
            QCOMPARE(card.pressable, chosen.isEmpty() || !reveal);
        }
        // The blank shows the right picture only after a revealed answer, whatever was chosen.
        QCOMPARE(model.hasAnswerPicture(), !chosen.isEmpty() && reveal);
        if (model.hasAnswerPicture())
            QCOMPARE(model.answerPicture().path, QStringLiteral("obj/blue.svg"));
    }

    void markColours()
    {
        // An arbitrary colour that equals none of the fixed ones, so the last check proves that a
        // picked card takes the caller's colour.
        const QColor primary(10, 20, 30);
        QCOMPARE(markColour(Mark::none, primary), QColor::fromRgba(0xFFE4DFD4));
        QCOMPARE(markColour(Mark::right, primary), QColor::fromRgba(0xFF2E7D4F));
        QCOMPARE(markColour(Mark::wrong, primary), QColor::fromRgba(0xFFC2410C));
        QCOMPARE(markColour(Mark::picked, primary), primary);
    }

    void photoReadiness_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("ready");
        QTest::newRow("every picture has a photograph") << "r1" << true;
        QTest::newRow("one stem picture without") << "m1" << false;
        QTest::newRow("fold pictures have none") << "s1" << false;
        // A question without pictures is not ready, although nothing in it lacks a photograph.
        QTest::newRow("no pictures at all") << "t1" << false;
    }
    void photoReadiness()
    {
        QFETCH(QString, id);
        QFETCH(bool, ready);
        QCOMPARE(photoReady(*m_pack, item(id)), ready);

        // Realistic households see photographs only where the whole question has them.
        ItemViewModel model(m_pack, PictureStyle::realistic);
        model.setItemId(id);
        QCOMPARE(model.photos(), ready);
        for (const QVariant& cell : model.stemCells()) {
            const auto picture = cell.value<PictureCell>();
            // A blank has no photograph even in a ready question, hence the second condition.
            QCOMPARE(!picture.photo.isEmpty(), ready && !picture.blank);
        }
    }

    void pictureStyles()
    {
        ItemViewModel model(m_pack, PictureStyle::testDay);
        model.setItemId(QStringLiteral("m1"));
        // A width of 0 would give a scale of 0, and the cell widths below would then compare
        // nothing but zeros.
        model.setAvailableWidth(800);
        QVERIFY(model.greyScale());
        QVERIFY(!model.photos());
        const QVariantList cells = model.stemCells();
        QCOMPARE(cells.size(), 4);
        const auto first = cells[0].value<PictureCell>();
        // The grey version is fetched through a QML image provider, which the image scheme
        // selects; the plain source stays beside it unchanged.
        QCOMPARE(first.greySource.scheme(), QStringLiteral("image"));
        QCOMPARE(first.source, m_pack->image(QStringLiteral("obj/red.svg")));
        QCOMPARE(first.width, 100 * model.scale());
        const auto blank = cells[3].value<PictureCell>();
        QVERIFY(blank.blank);
        QVERIFY(blank.greySource.isEmpty());
        // The blank is 120 units wide and the picture above 100, both multiplied by the common
        // scale.
        QCOMPARE(blank.width, 120 * model.scale());

        ItemViewModel drawings(m_pack, PictureStyle::drawings);
        drawings.setItemId(QStringLiteral("m1"));
        QVERIFY(drawings.stemCells()[0].value<PictureCell>().greySource.isEmpty());
    }

    void questionRow_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("listenOnly");
        QTest::addColumn<QString>("speakable");
        QTest::newRow("a listening question") << "l1" << true << "Mark the ball that is under the table.";
        QTest::newRow("a read question at the youngest level") << "t1" << false << "Which word goes with hot?";
    }
    void questionRow()
    {
        QFETCH(QString, id);
        QFETCH(bool, listenOnly);
        QFETCH(QString, speakable);
        ItemViewModel model(m_pack, PictureStyle::drawings);
        model.setItemId(id);
        QCOMPARE(model.listenOnly(), listenOnly);
        QCOMPARE(model.speakableStem(), speakable);
        // Holds for both rows: the read question offers the button as well as the listening one.
        QVERIFY(model.listenButtonShown());
        QVERIFY(!model.bigQuestion()); // a pack for children who do not read yet
    }

    void choiceCards()
    {
        ItemViewModel model(m_pack, PictureStyle::drawings);
        model.setItemId(QStringLiteral("t1"));
        model.setAvailableWidth(500);
        model.setAvailableHeight(800);
        // The same numbers as the first row of the scale table, which shows that the model hands
        // its size and choice count to the common formula.
        QCOMPARE(model.scale(), 468.0 / 528);
        const QVariantList cards = model.choices();
        QCOMPARE(cards.size(), 4);
        QCOMPARE(cards[0].value<ChoiceCard>().accessibleName, QStringLiteral("Answer A: cold"));
        QVERIFY(!cards[0].value<ChoiceCard>().hasPicture);

        model.setItemId(QStringLiteral("m1"));
        // A picture card has no text to add, so its name stops at the letter.
        QCOMPARE(model.choices()[1].value<ChoiceCard>().accessibleName, QStringLiteral("Answer B"));
        QVERIFY(model.choices()[1].value<ChoiceCard>().hasPicture);

        // An unknown id empties the model instead of failing, and the cards of the previous
        // question must not linger.
        model.setItemId(QStringLiteral("nothing"));
        QVERIFY(!model.valid());
        QVERIFY(model.choices().isEmpty());
    }

    void failedPictureIsLogged()
    {
        const QString where = m_pack->describe(QStringLiteral("obj/gone.svg"));
        // The pack describes the picture by the .png file, although the item names an .svg.
        QVERIFY(where.endsWith(QStringLiteral("obj/gone.png")));
        // Has to be registered before the call that logs. The path is escaped because its dots
        // would otherwise match any character, and the closing .+ demands a reason after it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Picture failed: %1: .+")
                                                                .arg(QRegularExpression::escape(where))));
        ItemViewModel::pictureFailed(where, m_pack->image(QStringLiteral("obj/gone.svg")));
    }

    void bookmarkMessages()
    {
        // The argument is the state before the tap: false means the question was not saved until
        // now, so the text confirms the saving.
        QCOMPARE(SavedQuestions::messageFor(false), QStringLiteral("Saved! Find it in \"Saved\" on your home screen."));
        QCOMPARE(SavedQuestions::messageFor(true), QStringLiteral("Removed from Saved"));
    }
};

QTEST_MAIN(TestItemView)
#include "tst_item_view.moc"
