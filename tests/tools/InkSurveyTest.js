#!/usr/bin/env node
// The content table's walk of every branch and its check of variables, on a small story with known answers:
// four playthroughs of different length, two choice points, four different last two lines, a variable that
// is set and never read. Skipped (77) when inkjs 2.1.0 is not installed where compile-ink.sh puts it.
"use strict";
const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");

const dir = process.env.PARLUNE_INKJS_DIR ||
    path.join(process.env.XDG_CACHE_HOME || path.join(os.homedir(), ".cache"), "parlune-inkjs");
const modules = path.join(dir, "node_modules");
if (!fs.existsSync(path.join(modules, "inkjs", "package.json"))) {
    console.log("inkjs is not installed: skipped");
    process.exit(77);
}
module.paths.unshift(modules);
const { Compiler } = require("inkjs/compiler/Compiler");
const { Story } = require("inkjs");
const { survey, unreadVariables } = require(path.join(__dirname, "..", "..", "tools", "content", "ink-survey.js"));

const SOURCE = `VAR kept = 0
VAR lost = 0
Mira: Hello.
Action: &ShowNpc
* [Player: A]
    ~ kept = 1
    ~ lost = lost + 1
    Mira: One.
    Mira: Two.
* [Player: B]
    Mira: Three.
- Mira: Middle.
* [Player: C]
    Mira: Four.
* [Player: D]
    Mira: Five.
- { kept: Mira: Kept. | Mira: Not kept. }
-> END
`;

const json = new Compiler(SOURCE).Compile().ToJson();

// Chat: the chosen answers are shown lines too; the stage line is not; the character's lines without answers.
const chat = survey(Story, json, "chat");
assert.deepStrictEqual(
    { shown: [chat.minShown, chat.maxShown], character: [chat.minChar, chat.maxChar],
      points: [chat.minPoints, chat.maxPoints], endings: chat.endings, paths: chat.paths, errors: chat.errors },
    { shown: [7, 8], character: [5, 6], points: [2, 2], endings: 4, paths: 4, errors: [] });

// A date shows no answers as lines.
const date = survey(Story, json, "date");
assert.deepStrictEqual([date.minShown, date.maxShown], [5, 6]);

// lost is only ever assigned (its own value on the right is no read); kept decides the last line.
assert.deepStrictEqual(unreadVariables(SOURCE), ["lost"]);
console.log("ink survey: ok");
