#!/usr/bin/env node
// The inkjs side of bench/ink/compare.sh: the same playthroughs as ink_bench, under inkjs's ES2015
// modules. Usage: node inkjs_bench.js STORY_DIR [story ...]; prints one JSON object per story.
// Rules: parse the JSON once; playthrough k calls ResetState(), sets storySeed = k and previousRandom = 0,
// then plays to the end calling Continue() and reading currentTags; "first" picks 0, "lcg" keeps
// x = 1000 + k and picks ((x = (x * 1103515245 + 12345) mod 2^31) mod count).
const fs = require("fs");
const path = require("path");
const { Story } = require("inkjs/engine/Story");
require("./inkjs_floats.js");

const now = () => Number(process.hrtime.bigint()) / 1e9;

function playthrough(story, k, lcg, onChoice) {
  story.ResetState();
  story.state.storySeed = k;
  story.state.previousRandom = 0;
  let x = BigInt(1000 + k), steps = 0;
  for (;;) {
    while (story.canContinue) {
      story.Continue();
      story.currentTags;
      steps++;
    }
    const choices = story.currentChoices;
    if (choices.length === 0) return steps;
    let pick = 0;
    if (lcg) {
      x = (x * 1103515245n + 12345n) % 2147483648n;
      pick = Number(x % BigInt(choices.length));
    }
    story.ChooseChoiceIndex(pick);
    if (onChoice) onChoice(story);
  }
}

// Runs fn repeatedly for at least `seconds` (after a short warm-up); returns [runs, seconds, extra sum].
function timed(fn, seconds) {
  const warmEnd = now() + Math.min(0.3, seconds / 3);
  let k = 0;
  while (now() < warmEnd) fn(k++);
  let runs = 0, extra = 0;
  const start = now();
  let t = start;
  while (t - start < seconds) { extra += fn(k++) || 0; runs++; t = now(); }
  return [runs, t - start, extra];
}

const [dir, ...names] = process.argv.slice(2);
const stories = names.length ? names : ["the_intercept", "swindlestones", "pontoon_example", "synthetic_dates"];
const seconds = Number(process.env.INK_BENCH_SECONDS || 2);
for (const name of stories) {
  const json = fs.readFileSync(path.join(dir, name + ".json"), "utf-8").replace(/^\uFEFF/, "");
  const [loads, loadTime] = timed(() => { new Story(json); }, seconds);
  const story = new Story(json);
  const result = { story: name, load_us: (loadTime / loads) * 1e6 };
  for (const policy of ["first", "lcg"]) {
    const [runs, t, steps] = timed((k) => playthrough(story, k, policy === "lcg"), seconds);
    result[policy + "_per_s"] = runs / t;
    result[policy + "_steps_per_s"] = steps / t;
  }
  let saveTime = 0, saves = 0;
  const states = [];
  playthrough(story, 0, true, (s) => { const t0 = now(); const j = s.state.ToJson(); saveTime += now() - t0; saves++; states.push(j); });
  let loadStateTime = 0;
  const repeat = 20;
  for (let r = 0; r < repeat; r++) for (const j of states) { const t0 = now(); story.state.LoadJson(j); loadStateTime += now() - t0; }
  result.save_us = saves ? (saveTime / saves) * 1e6 : 0;
  result.load_state_us = states.length ? (loadStateTime / (states.length * repeat)) * 1e6 : 0;
  console.log(JSON.stringify(result));
}
