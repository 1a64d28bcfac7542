// Survey of one compiled story for the content table: every branch is walked, and what a player meets on a
// playthrough is summed up (lines shown, choice points, the endings one can reach), beside the variables the
// source sets but never reads. Used by ink-tool.js.
//
// Definitions, chosen to count what a player sees:
//   - a playthrough is one path from the start to the end, one option taken at every choice point;
//   - lines shown: the lines printed on it, stage lines ("Action: ...") left out since they are not read, and
//     in a chat the chosen answers counted too (they appear as the player's bubbles);
//   - character lines: the lines of a chat that are not the player's;
//   - an ending: the last ENDING_LINES lines shown on a playthrough; two playthroughs end differently when
//     those differ, so an ending that only a variable changes counts once it changes the words on screen;
//   - choice points: the choice points met on a playthrough.
// Lines and choice points are given as the least and the most over all playthroughs: the least is what the
// minimums are held against.
//
// Branches are walked depth first from saved story states. Paths that meet again at the same choice point
// with the same variables have the same future, so that future is walked once (the stories keep their lasting
// consequences in variables, not in visit counts). The walk stops with an error beyond MAX_POINTS distinct
// choice points, which only a story with a cycle reaches.
"use strict";

const ENDING_LINES = 2;
const MAX_POINTS = 20000;

const has = (s, part) => s.toLowerCase().includes(part.toLowerCase());

function variablesKey(story) {
    const globals = story.state.variablesState._globalVariables;
    if (!(globals instanceof Map)) return "";
    const value = (v) => (v && v.valueObject !== undefined ? String(v.valueObject) : String(v));
    return JSON.stringify([...globals.entries()].map(([k, v]) => [k, value(v)]));
}

// The lines printed until the next choice point or the end.
function runSegment(story) {
    const lines = [];
    while (story.canContinue) lines.push(story.Continue().replace(/\n$/, ""));
    return lines;
}

const lastLines = (lines) => lines.slice(-ENDING_LINES);

// What one segment of lines adds to a playthrough.
function weigh(kind, lines) {
    let shown = 0;
    let character = 0;
    for (const line of lines) {
        if (has(line, "Action:")) continue;
        shown++;
        if (!has(line, "Player:")) character++;
    }
    return { shown, character };
}

// A summary of the futures from a point on: ranges over all of them, their last lines, their count.
function terminal() {
    const tails = new Set(["[]"]);
    return { minShown: 0, maxShown: 0, minChar: 0, maxChar: 0, minPoints: 0, maxPoints: 0, tails, paths: 1 };
}

// The summary of a segment of lines followed by one of the futures summed up in `next`.
function prepend(kind, lines, next, isPoint) {
    const w = weigh(kind, lines);
    const tails = new Set();
    for (const t of next.tails) {
        const tail = JSON.parse(t);
        tails.add(JSON.stringify(tail.length >= ENDING_LINES ? tail : lastLines(lines.concat(tail))));
    }
    const p = isPoint ? 1 : 0;
    return {
        minShown: next.minShown + w.shown, maxShown: next.maxShown + w.shown,
        minChar: next.minChar + w.character, maxChar: next.maxChar + w.character,
        minPoints: next.minPoints + p, maxPoints: next.maxPoints + p, tails, paths: next.paths,
    };
}

function merge(a, b) {
    if (!a) return b;
    return {
        minShown: Math.min(a.minShown, b.minShown), maxShown: Math.max(a.maxShown, b.maxShown),
        minChar: Math.min(a.minChar, b.minChar), maxChar: Math.max(a.maxChar, b.maxChar),
        minPoints: Math.min(a.minPoints, b.minPoints), maxPoints: Math.max(a.maxPoints, b.maxPoints),
        tails: new Set([...a.tails, ...b.tails]), paths: a.paths + b.paths,
    };
}

// Walks every option of the choice point the story stands at; returns the summary of its futures.
function walkPoint(story, kind, memo, errors) {
    const choices = story.currentChoices;
    if (choices.length === 0) return terminal();
    const key = choices.map((c) => c.sourcePath + ">" + c.targetPath).join("|") + "#" + variablesKey(story);
    if (memo.has(key)) return memo.get(key);
    if (memo.size >= MAX_POINTS) {
        errors.add(`more than ${MAX_POINTS} distinct choice points: a cycle?`);
        return terminal();
    }
    const saved = story.state.toJson();
    let result = null;
    for (let i = 0; i < choices.length; i++) {
        story.state.LoadJson(saved);
        const answer = story.currentChoices[i].text;
        story.ChooseChoiceIndex(i);
        const lines = runSegment(story);
        if (story.currentErrors && story.currentErrors.length) errors.add(String(story.currentErrors));
        const shownAnswer = kind === "chat" ? [answer] : [];
        const next = walkPoint(story, kind, memo, errors);
        result = merge(result, prepend(kind, shownAnswer.concat(lines), next, true));
    }
    story.state.LoadJson(saved);
    memo.set(key, result);
    return result;
}

// The summary of every playthrough of a compiled story.
function survey(Story, json, kind) {
    const story = new Story(json);
    const errors = new Set();
    const opening = runSegment(story);
    const memo = new Map();
    const rest = walkPoint(story, kind, memo, errors);
    const all = prepend(kind, opening, rest, false);
    return { ...all, endings: all.tails.size, errors: [...errors] };
}

// The global variables an ink source sets (a "~ name =" or "~ name++" style line) but never reads anywhere else:
// a choice that sets one has no consequence. A variable's use on the right of its own assignment is no read.
function unreadVariables(source) {
    const code = source.split("\n").map((l) => l.replace(/\/\/.*$/, ""));
    const names = [];
    for (const line of code) {
        const m = /^\s*VAR\s+([A-Za-z_]\w*)\s*=/.exec(line);
        if (m) names.push(m[1]);
    }
    const unread = [];
    for (const name of names) {
        const word = new RegExp(`\\b${name}\\b`);
        const assignment = new RegExp(`^\\s*~\\s*${name}\\s*(=|\\+=|-=|\\+\\+|--)`);
        let set = false;
        let read = false;
        for (const line of code) {
            if (/^\s*VAR\s/.test(line) || !word.test(line)) continue;
            if (assignment.test(line)) set = true;
            else read = true;
        }
        if (set && !read) unread.push(name);
    }
    return unread;
}

module.exports = { survey, unreadVariables, ENDING_LINES };
