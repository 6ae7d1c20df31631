// SPDX-License-Identifier: GPL-3.0-or-later
// A small practice pack with one question of every stem layout, for the play screens' tests.
#pragma once

#include "../content/pack_fixtures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

namespace fixtures {

/** A picture the view can load: a coloured disc on white, so grey-scale and sizes show. */
inline QByteArray discPicture(const QColor& colour, int width = 240, int height = 240,
                              const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0.15 * width, 0.15 * height, 0.7 * width, 0.7 * height));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

/**
 * Items: "m1" a 2 × 2 matrix with a blank (answer B, the blue disc), "r1" a row with a blank,
 * "s1" two fold steps beside a "-stem.svg" picture, "i1" one wide stem picture, "t1" four text
 * choices without stem pictures, "l1" a listening question, "x1" a choice whose picture is missing.
 * Section "picture_analogies" holds them in that order; "empty_section" holds none. Every "obj/"
 * picture but "obj/blue.svg" has a photograph.
 */
inline Json playItemsJson()
{
    return Json::parse(R"([
      {"id": "m1", "level": "7", "subtest": "picture_analogies", "difficulty": 3,
       "stem": {"text": "Which picture goes in the empty box?"},
       "explanation": {"text": "Red goes with green, so blue goes with blue."},
       "layout": {"type": "matrix2x2", "cells": ["obj/red.svg", "obj/green.svg", "obj/blue.svg", null]},
       "assets": ["obj/red.svg", "obj/green.svg", "obj/blue.svg"],
       "choices": [{"id": "A", "image": "obj/red.svg"}, {"id": "B", "image": "obj/blue.svg"},
                   {"id": "C", "image": "obj/green.svg"}], "answer": "B"},
      {"id": "r1", "level": "7", "subtest": "picture_analogies", "difficulty": 2,
       "stem": {"text": "What comes next?"},
       "explanation": {"text": "Red, green, red, so green comes next."},
       "layout": {"type": "row", "cells": ["obj/red.svg", "obj/green.svg", "obj/red.svg", null]},
       "choices": [{"id": "A", "image": "obj/green.svg"}, {"id": "B", "image": "obj/red.svg"}],
       "answer": "A"},
      {"id": "s1", "level": "7", "subtest": "picture_analogies", "difficulty": 2,
       "stem": {"text": "The paper is folded and a hole is punched. What does it look like open?"},
       "assets": ["fold/s1-step1.svg", "fold/s1-step2.svg", "fold/s1-stem.svg"],
       "choices": [{"id": "A", "image": "obj/red.svg"}, {"id": "B", "image": "obj/green.svg"}],
       "answer": "B"},
      {"id": "i1", "level": "7", "subtest": "picture_analogies", "difficulty": 4,
       "stem": {"text": "Look at the picture."},
       "assets": ["fold/i1-stem.svg"],
       "choices": [{"id": "A", "text": "one"}, {"id": "B", "text": "two"}], "answer": "A"},
      {"id": "t1", "level": "7", "subtest": "picture_analogies", "difficulty": 5,
       "stem": {"text": "Which word goes with hot?"},
       "choices": [{"id": "A", "text": "cold"}, {"id": "B", "text": "fast"}, {"id": "C", "text": "tall"},
                   {"id": "D", "text": "blue"}], "answer": "A"},
      {"id": "l1", "level": "7", "subtest": "picture_analogies", "difficulty": 5,
       "stem": {"text": "Mark the ball that is under the table."},
       "layout": {"type": "listen"},
       "choices": [{"id": "A", "image": "obj/red.svg"}, {"id": "B", "image": "obj/green.svg"}],
       "answer": "A"},
      {"id": "x1", "level": "7", "subtest": "picture_analogies", "difficulty": 5,
       "stem": {"text": "Which one is missing?"},
       "choices": [{"id": "A", "image": "obj/gone.svg"}, {"id": "B", "image": "obj/red.svg"}],
       "answer": "B"}
    ])");
}

inline Json playPackJson(const QString& slug, bool reader)
{
    Json pack = Json::parse(R"({
      "title": "Level 7 practice", "grade": "1", "minutesPerSection": 10,
      "sections": [{"key": "picture_analogies", "name": "Picture Analogies", "battery": "nonverbal",
                    "directions": "Look at the pictures.", "measures": "Seeing how things go together",
                    "items": ["m1", "s1", "r1", "i1", "t1", "l1", "x1"]},
                   {"key": "sentence_completion", "name": "Sentence Completion", "battery": "verbal",
                    "directions": "Listen.", "measures": "Listening", "items": []}],
      "photos": ["red", "green", "gone"]
    })");
    pack["slug"] = slug.toStdString();
    pack["reader"] = reader;
    return pack;
}

/** The play pack as an installed folder. */
inline void writePlayPack(const QString& folder, const QString& slug, bool reader = false)
{
    const QDir dir(folder);
    writeFile(dir.filePath("pack.json"), dump(playPackJson(slug, reader)));
    writeFile(dir.filePath("items.json"), dump(playItemsJson()));
    writeFile(dir.filePath("images.json"), dump(Json::parse(R"({
      "obj/red.svg": [100, 100], "obj/green.svg": [100, 100], "obj/blue.svg": [100, 100],
      "fold/s1-step1.svg": [120, 120], "fold/s1-step2.svg": [120, 120], "fold/i1-stem.svg": [300, 150]
    })")));
    writeFile(dir.filePath("obj/red.png"), discPicture(QColor(220, 40, 40)));
    writeFile(dir.filePath("obj/green.png"), discPicture(QColor(40, 170, 70)));
    writeFile(dir.filePath("obj/blue.png"), discPicture(QColor(40, 80, 220)));
    writeFile(dir.filePath("fold/s1-step1.png"), discPicture(QColor(240, 180, 40)));
    writeFile(dir.filePath("fold/s1-step2.png"), discPicture(QColor(160, 60, 200)));
    writeFile(dir.filePath("fold/s1-stem.png"), discPicture(QColor(0, 0, 0)));
    writeFile(dir.filePath("fold/i1-stem.png"), discPicture(QColor(40, 170, 170), 600, 300));
    writeFile(dir.filePath("photo/red.jpg"), discPicture(QColor(200, 20, 20), 240, 240, "JPG"));
    writeFile(dir.filePath("photo/green.jpg"), discPicture(QColor(20, 150, 50), 240, 240, "JPG"));
    writeFile(dir.filePath(".version"), "1");
}

} // namespace fixtures
