#!/usr/bin/env node
// Writes the asset catalogue of the sample content and the manifests derived from the content itself, and
// checks that the pieces fit together. Needs only Node.js (no packages).
//
//   node tools/content/make-catalogue.js           write content/catalogue.json and the derived manifests
//   node tools/content/make-catalogue.js --check   fail when a written file would change, or a check fails
//
// Derived here: manifests/ChapterData.json, manifests/SmallAvatars.json, manifests/PlayerAvatars.json and
// manifests/avatars/*.json. Written by hand: manifests/Onboarding.json and manifests/dates/*.json (a date's
// address is its file name with '-' read as spaces: Mira-Sollen-Date-2.json is "Mira Sollen Date 2").
// All files in the catalogue and the manifests are relative to the content folder.
"use strict";
const fs = require("fs");
const path = require("path");

const root = path.resolve(__dirname, "../..");
const content = path.join(root, "content");
const check = process.argv.includes("--check");
const problems = [];
const rel = (p) => path.relative(content, p).split(path.sep).join("/");
const exists = (file) => fs.existsSync(path.join(content, file));
const list = (dir, ext) =>
    fs.existsSync(path.join(content, dir))
        ? fs.readdirSync(path.join(content, dir)).filter((f) => f.endsWith(ext)).sort()
        : [];
const stem = (file) => path.basename(file).replace(/\.[^.]+$/, "");
const dashed = (name) => name.split(" ").join("-");
const firstNumber = (name) => Number((/\d+/.exec(name) || ["0"])[0]);
const readJson = (file) => JSON.parse(fs.readFileSync(path.join(content, file), "utf-8"));

const npcs = readJson("DefaultNpcConfig.json");
const outputs = new Map(); // content-relative file -> text
const write = (file, value) => outputs.set(file, JSON.stringify(value, null, 2) + "\n");

// Character names name files, addresses and chat keys: letters and single spaces only, unique.
const seen = new Set();
for (const npc of npcs) {
    if (!/^[A-Za-z]+( [A-Za-z]+)*$/.test(npc.Name)) problems.push(`character name "${npc.Name}" is not letters and spaces`);
    if (seen.has(npc.Name)) problems.push(`character name "${npc.Name}" is used twice`);
    seen.add(npc.Name);
}

const catalogue = {};
const add = (address, file, type) => {
    if (!exists(file) && !outputs.has(file)) problems.push(`catalogue entry ${address} names the missing file ${file}`);
    (catalogue[address] = catalogue[address] || []).push({ file, type });
};

// Chapters: every matchable character's compiled chats, ordered by the number in their names.
const chapters = {};
const chapterNames = new Set();
for (const npc of npcs.filter((n) => n.IsMatchable)) {
    const dir = `ink/chats/${dashed(npc.Name)}`;
    const files = list(dir, ".json").sort((a, b) => firstNumber(a) - firstNumber(b));
    if (files.length < 3) problems.push(`${npc.Name} has ${files.length} chapters; every matchable character needs three or more`);
    chapters[npc.Name] = files.map((f) => `${dir}/${f}`);
    for (const f of files) {
        const name = stem(f);
        if (chapterNames.has(name)) problems.push(`chapter name ${name} is used twice`);
        chapterNames.add(name);
        if (!name.replace(/-/g, "").toLowerCase().includes(npc.Name.replace(/ /g, "").toLowerCase()))
            problems.push(`chapter ${name} does not carry the name of ${npc.Name}`);
        add(name, `${dir}/${f}`, "TextAsset");
        // Every photo a chapter shows must exist as a picture.
        const text = fs.readFileSync(path.join(content, dir, f), "utf-8");
        for (const m of text.matchAll(/&ShowImage ([A-Z0-9-]+)/g))
            if (!exists(`images/photos/${m[1]}.png`)) problems.push(`${name} shows the missing photo ${m[1]}`);
    }
}
// The roster gives a character with chapters the photo keys 00 up to its chapter count (00 is open from the
// first start and no chapter shows it): each needs its picture.
for (const [name, files] of Object.entries(chapters))
    for (let number = 0; number <= files.length; ++number) {
        const photo = `${dashed(name).toUpperCase()}-${String(number).padStart(2, "0")}`;
        if (!exists(`images/photos/${photo}.png`)) problems.push(`${name} has the photo key of ${photo} but no picture`);
    }
write("manifests/ChapterData.json", { chapters });
add("ChapterData", "manifests/ChapterData.json", "ChapterData");

// Card avatars (an AvatarData asset named after the character, and its picture) and the small avatars.
const small = {};
for (const npc of npcs) {
    const picture = `images/avatars/${dashed(npc.Name)}.png`;
    const manifest = `manifests/avatars/${dashed(npc.Name)}.json`;
    write(manifest, { name: npc.Name, cardAvatar: picture });
    catalogue[`${npc.Name} Avatar`] = [];
    add(`${npc.Name} Avatar`, manifest, "AvatarData");
    add(`${npc.Name} Avatar`, picture, "Sprite");
    small[npc.Name] = `images/small-avatars/${dashed(npc.Name)}.png`;
    if (!exists(small[npc.Name])) problems.push(`${npc.Name} has no small avatar`);
}
write("manifests/SmallAvatars.json", { smallAvatars: small });
add("SmallAvatars", "manifests/SmallAvatars.json", "SmallAvatarData");

const portraits = list("images/player", ".png").map((f) => `images/player/${f}`);
write("manifests/PlayerAvatars.json", { playerAvatars: portraits });
add("PlayerAvatars", "manifests/PlayerAvatars.json", "PlayerAvatarData");

// Dates and the onboarding: their manifests, stories, and the names their stage commands use.
function checkScene(address, manifestFile) {
    const m = readJson(manifestFile);
    for (const key of ["story", "initialLocation", "initialNpcSprite"])
        if (typeof m[key] !== "string" || !exists(m[key])) problems.push(`${manifestFile}: ${key} is missing or names no file`);
    if (typeof m.showNpcAtStart !== "boolean") problems.push(`${manifestFile}: showNpcAtStart is not true or false`);
    for (const key of ["backgrounds", "npc"])
        for (const f of m[key] || []) if (!exists(f)) problems.push(`${manifestFile}: ${key} names the missing ${f}`);
    const names = (key) => (m[key] || []).map(stem);
    for (const key of ["backgrounds", "npc"]) {
        const n = names(key);
        for (const a of n) for (const b of n) if (a !== b && b.toLowerCase().includes(a.toLowerCase()))
            problems.push(`${manifestFile}: ${key} name ${a} is contained in ${b}`);
    }
    const story = fs.readFileSync(path.join(content, m.story), "utf-8");
    for (const x of story.matchAll(/&SetLocation-([A-Za-z-]+)/g))
        if (x[1] !== "Background-black" && !names("backgrounds").some((n) => x[1].toLowerCase().includes(n.toLowerCase())))
            problems.push(`${address}: the story sets the location ${x[1]}, which its backgrounds lack`);
    for (const x of story.matchAll(/&SetNpcSprite-([A-Za-z]+)/g))
        if (!names("npc").some((n) => x[1].toLowerCase().includes(n.toLowerCase())))
            problems.push(`${address}: the story sets the sprite ${x[1]}, which its sprites lack`);
    add(address, manifestFile, "DatingData");
    add(address, m.story, "TextAsset");
}
for (const f of list("manifests/dates", ".json")) {
    const address = stem(f).split("-").join(" ");
    const mm = /^(.*) Date (\d+)$/.exec(address);
    const npc = mm && npcs.find((n) => n.Name === mm[1]);
    if (!npc) {
        problems.push(`date manifest ${f} does not name a character and a chapter`);
        continue;
    }
    const chapter = (chapters[npc.Name] || [])[Number(mm[2]) - 1];
    if (!chapter || !fs.readFileSync(path.join(content, chapter), "utf-8").includes("&GoToDate"))
        problems.push(`${address}: chapter ${mm[2]} of ${npc.Name} asks for no date`);
    checkScene(address, `manifests/dates/${f}`);
}
for (const [name, chapterList] of Object.entries(chapters))
    chapterList.forEach((c, i) => {
        if (fs.readFileSync(path.join(content, c), "utf-8").includes("&GoToDate") &&
            !exists(`manifests/dates/${dashed(name)}-Date-${i + 1}.json`))
            problems.push(`${stem(c)} asks for a date, but ${name} Date ${i + 1} does not exist`);
    });
checkScene("Onboarding", "manifests/Onboarding.json");
if (!["HappyTorvo", "HappyVelna"].every((n) => readJson("manifests/Onboarding.json").npc.some((f) => stem(f) === n)))
    problems.push("the onboarding needs the sprites HappyTorvo and HappyVelna for the companion pick");

// Every picture by its name: chat photos (named by their address), backgrounds, sprites, smileys, icons,
// player portraits.
for (const dir of ["photos", "backgrounds", "sprites", "smileys", "icons", "player"]) {
    for (const f of list(`images/${dir}`, ".png")) {
        const name = stem(f);
        if (dir === "photos" && (name !== name.toUpperCase() || name.includes("_")))
            problems.push(`photo ${name} must be upper case without '_'`);
        if (catalogue[name]) problems.push(`picture name ${name} clashes with another address`);
        add(name, `images/${dir}/${f}`, "Sprite");
    }
}
const smileys = list("images/smileys", ".png").length;
if (smileys !== 44) problems.push(`there are ${smileys} smiley pictures, not 44`);

// The catalogue: one entry per address, a single object when the address holds one asset.
const assets = {};
for (const [address, entries] of Object.entries(catalogue)) assets[address] = entries.length === 1 ? entries[0] : entries;
write("catalogue.json", { assets });

let stale = 0;
for (const [file, text] of outputs) {
    const full = path.join(content, file);
    const old = fs.existsSync(full) ? fs.readFileSync(full, "utf-8") : null;
    if (old === text) continue;
    if (check) {
        console.error(`make-catalogue: ${file} is out of date; run node tools/content/make-catalogue.js`);
        stale++;
    } else {
        fs.mkdirSync(path.dirname(full), { recursive: true });
        fs.writeFileSync(full, text);
    }
}
for (const p of problems) console.error("make-catalogue: " + p);
console.log(`make-catalogue: ${Object.keys(assets).length} addresses, ${problems.length} problems${check ? `, ${stale} stale files` : ""}`);
process.exit(problems.length || stale ? 1 : 0);
