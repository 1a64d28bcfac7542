#!/usr/bin/env node
// Plays a compiled story once under inkjs and prints the same transcript as inkplay (choice 0 always,
// or the picks of --choices). Used to time whole processes side by side in bench/ink/compare.sh.
const fs = require("fs");
const { Story } = require("inkjs/engine/Story");
require("./inkjs_floats.js");

const args = process.argv.slice(2);
let file = null, picks = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--choices") picks = args[++i].split(",").filter(Boolean).map(Number);
  else file = args[i];
}
const story = new Story(fs.readFileSync(file, "utf-8").replace(/^\uFEFF/, ""));
story.allowExternalFunctionFallbacks = true;
story.state.storySeed = 0;
story.state.previousRandom = 0;
const out = [];
let pickNo = 0;
for (;;) {
  while (story.canContinue) {
    out.push("L: " + story.Continue().replace(/\n$/, ""));
    for (const t of story.currentTags) out.push("T: " + t);
  }
  const ch = story.currentChoices;
  if (ch.length === 0) { out.push("END"); break; }
  ch.forEach((c, i) => out.push(`C${i}: ${c.text}`));
  const i = (pickNo < picks.length ? picks[pickNo] : 0) % ch.length;
  pickNo++;
  out.push("> " + i);
  story.ChooseChoiceIndex(i);
}
process.stdout.write(out.join("\n") + "\n");
