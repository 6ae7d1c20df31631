#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large household progress file for an import to read: FOLDER NAME CHILDREN ANSWERS.

The children are new to every seeded household; their answers are spread over the shipped CogAT
level 7 pack's sections and over the last year, as a household that has practised for long has them.
"""
import datetime
import json
import sys

folder, name, children, answers = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
sections = ["picture_analogies", "picture_classification", "sentence_completion",
            "number_analogies", "number_puzzles", "figure_matrices", "paper_folding"]
avatars = ["owl", "fox", "rocket", "star", "cat", "dino", "robot", "flower"]
names = ["Ada", "Ben", "Cleo", "Dev", "Eli", "Fay", "Gus", "Hana"]
now = datetime.datetime.now(datetime.timezone.utc)
profiles = []
for c in range(children):
    profiles.append({"id": "b%07d-0000-4000-8000-%012d" % (c, c), "nickname": names[c % len(names)],
                     "avatar": avatars[c % len(avatars)], "grade": "1", "test": "cogat",
                     "created_at": "2025-12-01T10:00:00.000Z"})
attempts = []
for i in range(answers):
    child = profiles[i % children]["id"]
    section = sections[i % len(sections)]
    at = now - datetime.timedelta(minutes=(answers - i) * 4)
    attempts.append({"id": "a%07d-0000-4000-8000-%012d" % (i // 1000000, i), "child_id": child,
                     "pack": "cogat-l7", "item_id": "cogat-l7-%s-%03d" % (section, i % 40 + 1),
                     "section": section, "chosen": "ABCD"[i % 4], "correct": (i // children) % 4 != 0,
                     "ms": 4000 + i % 9000, "answered_at": at.strftime("%Y-%m-%dT%H:%M:%S.000Z")})
document = {"kind": "quorla-progress", "schemaVersion": 1, "exported_at": now.strftime("%Y-%m-%dT%H:%M:%S.000Z"),
            "children": profiles, "attempts": attempts, "tests": [],
            "saved": {p["id"]: [] for p in profiles}}
with open(folder + "/" + name, "w", encoding="utf-8") as out:
    json.dump(document, out, indent=1)
