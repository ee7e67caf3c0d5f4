#!/usr/bin/env node
// Compiles every .ink fixture with the public compiler and records the expected transcripts
// with the public runtime (driver.js). Runs: NAME.script or NAME.X.script (script commands),
// NAME.X.seed (first word: seed, optional second: max choices); NAME.expected with no script
// when the story has no run files.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const inkjs = require(path.join(__dirname, 'node_modules', 'inkjs', 'dist', 'ink-full.js'));

const dir = path.resolve(process.argv[2] || path.join(__dirname, '..', '..', 'tests', 'fixtures', 'inkrt'));
const driver = path.join(__dirname, 'driver.js');
const only = process.argv[3] || null;

function compile(inkFile) {
  const compiler = new inkjs.Compiler(fs.readFileSync(inkFile, 'utf8'));
  try {
    return compiler.Compile().ToJson();
  } catch (e) {
    console.error(inkFile + ': ' + compiler.errors.join('\n'));
    process.exit(1);
  }
}

function record(jsonFile, runArgs, expectedFile) {
  const out = execFileSync('node', [driver, jsonFile, ...runArgs], { encoding: 'utf8' });
  fs.writeFileSync(expectedFile, out);
}

// NAME.X.interop holds K: the reference state after the first K commands of NAME.X.script is
// kept as NAME.X.state.json, and NAME.X.resume.script continues from it in a new story.
function interop(jsonFile, base, k) {
  const lines = fs.readFileSync(path.join(dir, base + '.script'), 'utf8').split('\n').map((l) => l.trim())
    .filter((l) => l.length && !l.startsWith('//'));
  const head = lines.slice(0, k), tail = lines.slice(k);
  const stateName = base + '.state.json';
  const tmp = path.join(dir, base + '.tmp.script');
  fs.writeFileSync(tmp, head.concat(['save-state ' + stateName]).join('\n') + '\n');
  execFileSync('node', [driver, jsonFile, '--script', tmp], { encoding: 'utf8' });
  fs.unlinkSync(tmp);
  const setup = head.filter((l) => ['bind', 'unbind', 'observe', 'fallbacks'].includes(l.split(/\s+/)[0]));
  const resume = ['hold'].concat(setup, ['load-state ' + stateName], tail);
  fs.writeFileSync(path.join(dir, base + '.resume.script'), resume.join('\n') + '\n');
  record(jsonFile, ['--script', path.join(dir, base + '.resume.script')], path.join(dir, base + '.resume.expected'));
}

// Stories: every NAME.ink (compiled here) and every hand-written NAME.json without an .ink
// (older format versions the compiler no longer writes, or whole floats written "5.0", which this
// compiler writes as integers).
const files = fs.readdirSync(dir);
const stories = files.filter((f) => f.endsWith('.ink')).map((f) => f.slice(0, -4))
  .concat(files.filter((f) => /^[^.]+\.json$/.test(f) && !files.includes(f.slice(0, -5) + '.ink')).map((f) => f.slice(0, -5)));
for (const name of stories.sort()) {
  if (only && name !== only) continue;
  const jsonFile = path.join(dir, name + '.json');
  if (files.includes(name + '.ink')) fs.writeFileSync(jsonFile, compile(path.join(dir, name + '.ink')));
  const runs = fs.readdirSync(dir).filter((r) => (r === name + '.script' || (r.startsWith(name + '.') && (r.endsWith('.script') || r.endsWith('.seed')))) && r.split('.').length <= 3);
  for (const r of fs.readdirSync(dir).filter((r) => r.startsWith(name + '.') && r.endsWith('.interop')).sort()) {
    const base = r.slice(0, -'.interop'.length);
    interop(jsonFile, base, parseInt(fs.readFileSync(path.join(dir, r), 'utf8'), 10));
  }
  if (runs.length === 0) record(jsonFile, [], path.join(dir, name + '.expected'));
  for (const r of runs.sort()) {
    const base = r.replace(/\.(script|seed)$/, '');
    const file = path.join(dir, r);
    let runArgs;
    if (r.endsWith('.script')) runArgs = ['--script', file];
    else {
      const [seed, max] = fs.readFileSync(file, 'utf8').trim().split(/\s+/);
      runArgs = ['--seed', seed].concat(max ? ['--max-choices', max] : []);
    }
    record(jsonFile, runArgs, path.join(dir, base + '.expected'));
  }
  console.log('compiled ' + name);
}
