#!/usr/bin/env node
// Content tool for Parlune's ink stories, run by compile-ink.sh with inkjs 2.1.0 on the module path.
//
//   node ink-tool.js compile <in.ink> <out.json>   compile one story (exit 1 on compiler errors)
//   node ink-tool.js play <kind> [--minimums] <story.json>...
//                                                  walk stories, check the content rules, print their table
//
// <kind> is "chat", "date" or "onboarding". Each story is walked with choice 0 on every choice point,
// then with choice 1, then along a fixed number of seeded random paths, so every run checks the same walks.
// Then every branch is walked for the table (ink-survey.js): lines shown, choice points and endings per story.
// A variable the source sets and never reads fails the check; with --minimums so does a chapter or date
// below the length a player should get from it.
"use strict";
const fs = require("fs");
const path = require("path");
const { survey, unreadVariables } = require("./ink-survey.js");

// What a playthrough gives at the least. A chat chapter: 40 lines from the character and 6 choice points.
// A date: 5 choice points, 2 different endings, and 3 minutes of play; a date line (a bubble of a dozen words,
// read and tapped on) takes about 5 seconds, so 3 minutes are 36 shown lines, stage lines not counted.
const MINIMUMS = {
    chat: { character: 40, points: 6 },
    date: { shown: 36, points: 5, endings: 2 },
};
const DATE_SECONDS_PER_LINE = 5;

function compileInk(file) {
    const { Compiler, CompilerOptions } = require("inkjs/compiler/Compiler");
    const { PosixFileHandler } = require("inkjs/compiler/FileHandler/PosixFileHandler");
    const errors = [];
    const opts = new CompilerOptions(file, [], false, (msg, type) => {
        if (type === 2) errors.push(msg); // 2 = error; warnings are shown by the play checks instead
    }, new PosixFileHandler(path.dirname(file)));
    const src = fs.readFileSync(file, "utf-8").replace(/^\uFEFF/, "");
    let story = null;
    try {
        story = new Compiler(src, opts).Compile();
    } catch (e) {
        errors.push(String(e.message || e));
    }
    if (!story || errors.length) throw new Error(file + ":\n  " + errors.join("\n  "));
    return story.ToJson();
}

// The 44 smiley codes the chat and the dates understand.
const SMILES = ["covid", "crazy", "cry", "cowboy", "deadheart", "shock", "catshock", "devil", "funny", "funny2",
    "angel", "fuck", "fire", "hand", "heart", "lol", "embarrass", "nome", "lol2", "catlove", "ok", "engry", "sleep",
    "smile", "banan", "party", "heartface", "sun", "wink", "facepalm", "idontknow", "carrot", "think", "please",
    "fear", "kiss", "sad", "unamused", "cat", "laugh", "scary", "finger", "catlol", "water"].map((s) => ":emo_" + s + ":");

const lower = (s) => s.toLowerCase();
const has = (s, part) => lower(s).includes(lower(part));

// Deterministic random numbers for the random walks (mulberry32).
function rng(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function stripPrefix(line) {
    const i = line.indexOf(":");
    if (i < 0) return line.trim();
    if (i === 0) return line;
    return line.slice(i + 1).trim();
}

function smileysValid(raw) {
    let rest = raw;
    for (const code of SMILES) rest = rest.split(code).join("");
    return !has(rest, "emo_");
}

// Rules every line of a chat chapter keeps (what the game's content checks and chat loop rely on).
function checkChatLine(raw, name, ctx, problems) {
    const where = `${name}: "${raw}"`;
    if (raw.trim() === "") problems.push(`empty line in ${name}`);
    const parsed = stripPrefix(raw);
    if (parsed.includes("PLAYER")) problems.push(`upper-case PLAYER word in ${where}`);
    for (const part of name.split("-")) {
        if (parsed.includes(part.toUpperCase()) && !has(parsed, "&ShowImage"))
            problems.push(`story name part ${part} in ${where}`);
    }
    if (/[\[\]{}]/.test(parsed)) problems.push(`bracket in ${where}`);
    if (has(raw, "emo_") && !smileysValid(raw)) problems.push(`unknown smiley in ${where}`);
    if (has(raw, "&ShowImage")) {
        const m = /^[A-Za-z ]+: &ShowImage ([A-Z0-9-]+)$/.exec(raw);
        if (!m) problems.push(`photo line not of the form "Name: &ShowImage ADDRESS" in ${where}`);
        else {
            const expect = ctx.dashedName + "-" + ctx.chapterKey;
            const addr = m[1];
            if (addr !== expect && addr !== expect + "-FREE")
                problems.push(`photo ${addr} is not this chapter's (${expect}) in ${where}`);
            ctx.photos.add(addr);
        }
    }
    const isPlayer = has(raw, "Player:");
    if (!isPlayer && /&(Paid|ExtraPaid|Up|Down|GoToDate)/i.test(raw)) problems.push(`answer command on a character line in ${where}`);
    if (has(raw, "&GoToDate")) ctx.dateRequests++;
}

// Rules of date and onboarding lines: kinds by prefix, one stage command per action line, names that the
// scene can find, no words the date checks flag.
function checkSceneLine(raw, name, kind, ctx, problems) {
    const where = `${name}: "${raw}"`;
    if (raw.trim() === "") problems.push(`empty line in ${name}`);
    if (has(raw, "emo_") && !smileysValid(raw)) problems.push(`unknown smiley in ${where}`);
    if (/[\[\]{}]/.test(stripPrefix(raw))) problems.push(`bracket in ${where}`);
    let text = stripPrefix(raw);
    for (const c of ["&Paid", "&SetNpcSprite-", "&SetLocation-", "&ShowNpc", "&HideNpc"])
        text = text.replace(new RegExp(c.replace(/[-&]/g, "\\$&"), "gi"), "");
    for (const w of ["Action", "Player", "Paid", "Narrator", "SetNpcSprite", "SetLocation", "ShowNpc", "HideNpc"])
        if (has(text, w)) problems.push(`word ${w} in the shown text of ${where}`);
    const NAME = name.split("-")[0].toUpperCase();
    if (kind !== "onboarding" && text.includes(NAME)) problems.push(`character name in capitals in ${where}`);
    if (has(raw, "Action:")) {
        const cmds = ["&HideNpc", "&ShowNpc", "&SetLocation-", "&SetNpcSprite-"].filter((c) => has(raw, c));
        if (cmds.length !== 1) problems.push(`action line must hold exactly one stage command: ${where}`);
        if (/&(SetLocation|SetNpcSprite)-/i.test(raw) && text.includes("_")) problems.push(`'_' in a stage name: ${where}`);
        const loc = /&SetLocation-([A-Za-z-]+)/.exec(raw);
        if (loc) ctx.locations.add(loc[1]);
        const spr = /&SetNpcSprite-([A-Za-z]+)/.exec(raw);
        if (spr) ctx.sprites.add(spr[1]);
    } else if (/&(SetLocation|SetNpcSprite|ShowNpc|HideNpc)/i.test(raw)) {
        problems.push(`stage command outside an action line: ${where}`);
    }
    if (/&(Up|Down|GoToDate|ExtraPaid)/i.test(raw)) problems.push(`chat-only command in ${where}`);
    if (kind === "onboarding" && has(raw, "&Paid")) problems.push(`paid option in the onboarding: ${where}`);
}

function walk(Story, json, name, kind, pick, ctx, problems) {
    const story = new Story(json);
    const seen = [];
    let steps = 0;
    let lastRepeated = false;
    while (steps < 500) {
        if (story.canContinue) {
            const line = story.Continue().replace(/\n$/, "");
            steps++;
            if (seen.includes(line)) {
                if (lastRepeated && kind === "chat") problems.push(`two repeated lines in a row in ${name}: "${line}"`);
                lastRepeated = true;
            } else {
                seen.push(line);
                lastRepeated = false;
            }
            if (kind === "chat") checkChatLine(line, name, ctx, problems);
            else checkSceneLine(line, name, kind, ctx, problems);
            if (has(line, "&Paid") || has(line, "&ExtraPaid")) ctx.paid++;
            continue;
        }
        const choices = story.currentChoices;
        if (choices.length === 0) break;
        if (choices.length === 1) problems.push(`choice point with a single option in ${name}: "${choices[0].text}"`);
        if (kind !== "chat" && choices.length !== 2) problems.push(`${kind} choice point without exactly two options in ${name}`);
        if (kind === "chat" && choices.length > 3) problems.push(`more than three answers in ${name}`);
        for (const c of choices) {
            if (!has(c.text, "Player:")) problems.push(`choice without the player prefix in ${name}: "${c.text}"`);
            if (kind === "chat") checkChatLine(c.text, name, ctx, problems);
            else checkSceneLine(c.text, name, kind, ctx, problems);
            if (has(c.text, "&GoToDate")) problems.push(`date request offered among choices in ${name}`);
            if (has(c.text, "&Paid") || has(c.text, "&ExtraPaid")) ctx.paid++;
            if (has(c.text, "&Up")) ctx.ups++;
            if (has(c.text, "&Down")) ctx.downs++;
        }
        ctx.choicePoints++;
        story.ChooseChoiceIndex(pick(choices.length));
        steps++;
    }
    if (steps >= 500) problems.push(`walk of ${name} did not end within 500 steps`);
    if (story.currentErrors && story.currentErrors.length) problems.push(`runtime errors in ${name}: ${story.currentErrors}`);
    return steps;
}

// The story's row of the table, and what falls below the minimums (checked when `minimums` is set).
function tableRow(name, kind, s, minimums, problems) {
    const range = (lo, hi) => (lo === hi ? `${lo}` : `${lo}-${hi}`);
    const minutes = kind === "date" ? ` (~${((s.minShown * DATE_SECONDS_PER_LINE) / 60).toFixed(1)} min)` : "";
    const min = MINIMUMS[kind];
    if (minimums && min) {
        if (min.character && s.minChar < min.character)
            problems.push(`at least ${min.character} character lines on every playthrough, ${s.minChar} on the shortest`);
        if (min.shown && s.minShown < min.shown)
            problems.push(`at least ${min.shown} lines on every playthrough, ${s.minShown} on the shortest`);
        if (s.minPoints < min.points)
            problems.push(`at least ${min.points} choice points on every playthrough, ${s.minPoints} on the shortest`);
        if (min.endings && s.endings < min.endings) problems.push(`at least ${min.endings} endings, ${s.endings} reachable`);
    }
    return `${name.padEnd(26)} ${kind.padEnd(10)} ${range(s.minShown, s.maxShown).padStart(7)}${minutes.padEnd(11)} ` +
        `${(kind === "chat" ? range(s.minChar, s.maxChar) : "-").padStart(7)} ${range(s.minPoints, s.maxPoints).padStart(7)} ` +
        `${String(s.endings).padStart(7)} ${String(s.paths).padStart(7)}`;
}

function play(kind, files, minimums) {
    const { Story } = require("inkjs");
    let failed = 0;
    const rows = [];
    for (const file of files) {
        const name = path.basename(file, ".json");
        const json = fs.readFileSync(file, "utf-8");
        const problems = [];
        const m = /^(.*)-CH(\d+)$/.exec(name);
        const ctx = { dashedName: m ? m[1] : name, chapterKey: m ? m[2].padStart(2, "0") : "", photos: new Set(),
            dateRequests: 0, paid: 0, ups: 0, downs: 0, choicePoints: 0, locations: new Set(), sprites: new Set() };
        if (kind === "chat" && !m) problems.push(`chat chapter name ${name} is not NAME-CHn`);
        const walks = [() => 0, (n) => Math.min(1, n - 1)];
        for (let seed = 1; seed <= 24; seed++) {
            const r = rng(seed * 7919);
            walks.push((n) => Math.floor(r() * n));
        }
        for (const pick of walks) walk(Story, json, name, kind, pick, ctx, problems);
        const summary = survey(Story, json, kind);
        for (const e of summary.errors) problems.push(`walking every branch of ${name}: ${e}`);
        rows.push(tableRow(name, kind, summary, minimums, problems));
        const source = file.replace(/\.json$/, ".ink");
        if (fs.existsSync(source))
            for (const v of unreadVariables(fs.readFileSync(source, "utf-8"))) problems.push(`VAR ${v} is set but never read`);
        if (kind === "chat") {
            if (ctx.choicePoints === 0) problems.push(`${name} offers no choices`);
            if (!ctx.photos.has(ctx.dashedName + "-" + ctx.chapterKey)) problems.push(`${name} sends no chapter photo`);
        }
        const uniq = [...new Set(problems)];
        const shows = kind === "chat"
            ? `photos ${[...ctx.photos].sort().join(" ")}${ctx.dateRequests ? ", date request" : ""}`
            : `locations ${[...ctx.locations].join(" ")}; sprites ${[...ctx.sprites].join(" ")}`;
        console.log(`${uniq.length ? "FAIL" : "ok  "} ${name} (${shows})`);
        for (const p of uniq) console.log("     " + p);
        if (uniq.length) failed++;
        if (process.env.PARLUNE_INK_SPRITES_OUT && kind !== "chat") {
            fs.appendFileSync(process.env.PARLUNE_INK_SPRITES_OUT, JSON.stringify({
                story: name, locations: [...ctx.locations], sprites: [...ctx.sprites] }) + "\n");
        }
    }
    console.log(`\n${"story".padEnd(26)} ${"kind".padEnd(10)} ${"lines".padStart(7)}${"".padEnd(11)} ` +
        `${"char".padStart(7)} ${"choices".padStart(7)} ${"endings".padStart(7)} ${"paths".padStart(7)}`);
    for (const row of rows) console.log(row);
    console.log("");
    return failed;
}

const [mode, ...args] = process.argv.slice(2);
if (mode === "compile" && args.length === 2) {
    try {
        fs.writeFileSync(args[1], compileInk(args[0]));
    } catch (e) {
        console.error(e.message);
        process.exit(1);
    }
} else if (mode === "play" && args.length >= 2 && ["chat", "date", "onboarding"].includes(args[0])) {
    const minimums = args[1] === "--minimums";
    const files = args.slice(minimums ? 2 : 1);
    process.exit(files.length && play(args[0], files, minimums) ? 1 : 0);
} else {
    console.error("usage: ink-tool.js compile <in.ink> <out.json> | play chat|date|onboarding [--minimums] <story.json>...");
    process.exit(2);
}
