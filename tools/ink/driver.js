#!/usr/bin/env node
// Reference transcript driver: plays a compiled story with the public ink runtime (inkjs) and
// prints the same transcript format as apps/inkplay, so the two can be compared byte for byte.
//   node driver.js STORY.json [--script FILE | --choices 1,2,1 | --seed N [--max-choices N] | --bench N]
'use strict';
const fs = require('fs');
const path = require('path');
const inkjs = require(path.join(__dirname, 'node_modules', 'inkjs', 'dist', 'ink-full.js'));

class Aborted extends Error {}

const args = process.argv.slice(2);
const storyPath = args[0];
let scriptPath = null, choices = null, seed = null, maxChoices = 1000, benchRuns = 0;
for (let i = 1; i < args.length; i += 2) {
  const a = args[i], v = args[i + 1];
  if (a === '--script') scriptPath = v;
  else if (a === '--choices') choices = v;
  else if (a === '--seed') seed = parseInt(v, 10);
  else if (a === '--max-choices') maxChoices = parseInt(v, 10);
  else if (a === '--bench') benchRuns = parseInt(v, 10);
}
const json = fs.readFileSync(storyPath, 'utf8');
const globalNames = (() => {
  const root = JSON.parse(json).root;
  const meta = root[root.length - 1];
  const decl = meta && meta['global decl'];
  const names = [];
  if (decl) for (const o of decl) if (o && typeof o === 'object' && 'VAR=' in o && !names.includes(o['VAR='])) names.push(o['VAR=']);
  return names;
})();

let out = [];
const line = (s) => out.push(s);

// A FloatValue constructor taken from a tiny story, so that float literals stay floats.
const FloatValue = (() => {
  const s = new inkjs.Story('{"inkVersion":21,"root":[[1.5,"done",null],"done",null]}');
  return s.mainContentContainer.content[0].content[0].constructor;
})();

function freshStory() {
  const s = new inkjs.Story(json);
  s.state.storySeed = 0;
  s.state.previousRandom = 0;
  return s;
}

function formatNumberAsFloat(n) {
  let s = String(n);
  if (!/[.eIN]/.test(s)) s += '.0';
  return s;
}

function listText(list) {
  const items = [];
  for (const [key, value] of list) {
    const k = JSON.parse(key);
    items.push({ origin: k.originName, item: k.itemName, value });
  }
  items.sort((a, b) => a.value - b.value || (a.origin < b.origin ? -1 : a.origin > b.origin ? 1 : 0));
  return 'LIST(' + items.map((i) => i.origin + '.' + i.item).join(', ') + ')';
}

// Typed runtime value (from GetVariableWithName).
function formatTyped(v) {
  if (v === null || v === undefined) return 'null';
  switch (v.valueType) {
    case -1: return v.value ? 'true' : 'false';
    case 0: return String(v.value);
    case 1: return formatNumberAsFloat(v.value);
    case 2: return listText(v.value);
    case 3: return JSON.stringify(v.value);
    case 4: return '-> ' + v.value.toString();
    case 5: return '*' + v.value;
    default: return 'null';
  }
}

// Raw JavaScript value (external arguments, function results).
function formatRaw(v) {
  if (v === null || v === undefined) return 'null';
  if (typeof v === 'boolean') return v ? 'true' : 'false';
  if (typeof v === 'number') return Number.isInteger(v) ? String(v) : formatNumberAsFloat(v);
  if (typeof v === 'string') return JSON.stringify(v);
  if (v instanceof Map) return listText(v);
  if (v && typeof v.componentsString === 'string') return '-> ' + v.toString();
  return String(v);
}

function literal(text) {
  if (text === 'true') return true;
  if (text === 'false') return false;
  if (text.startsWith('"')) return text.length >= 2 && text.endsWith('"') ? text.slice(1, -1) : text.slice(1);
  if (/^-?[0-9]+$/.test(text)) return parseInt(text, 10);
  if (/[.eE]/.test(text) && !isNaN(parseFloat(text))) return { float: parseFloat(text) };
  return text;
}
const plain = (l) => (l && typeof l === 'object' && 'float' in l ? l.float : l);

// In bench mode the first story is made by bench(), so its first load is the first of the process.
let story = benchRuns > 0 ? null : freshStory();
let errorsSticky = false;
let pending = { errors: [], warnings: [] };
let bindings = [];
let observed = [];
let fallbacks = false;
let saved = null;
let lastMarker = '';
const baseDir = scriptPath ? path.dirname(scriptPath) : '.';

function installErrorHandler(s) {
  s.onError = (msg, type) => {
    if (type === 2 || type === 'Error' || type === inkjs.ErrorType?.Error) pending.errors.push(msg);
    else pending.warnings.push(msg);
  };
}
if (story) installErrorHandler(story);

function printDiagnostics() {
  for (const e of pending.errors) line('!! error: ' + e);
  for (const w of pending.warnings) line('!! warning: ' + w);
  if (pending.errors.length) errorsSticky = true;
  pending = { errors: [], warnings: [] };
}

const canContinue = () => story.canContinue && !errorsSticky;

function exception(msg) {
  line('!! exception: ' + msg);
  throw new Aborted();
}

function guard(fn) {
  try { return fn(); } catch (e) { if (e instanceof Aborted) throw e; printDiagnostics(); exception(String(e && e.message !== undefined ? e.message : e)); }
}

function printContinue() {
  let text = guard(() => story.Continue());
  printDiagnostics();
  if (text.endsWith('\n')) text = text.slice(0, -1);
  line(text);
  for (const t of story.currentTags) line('# ' + t);
}

function printChoices() {
  for (const c of story.currentChoices) {
    line((c.index + 1) + ': ' + c.text);
    for (const t of c.tags || []) line('  # ' + t);
  }
}

function printWaitState() {
  if (story.currentChoices.length > 0) { printChoices(); lastMarker = ''; }
  else { line('-- end --'); lastMarker = '-- end --'; }
}

function run() {
  lastMarker = '';
  while (canContinue()) printContinue();
  printWaitState();
}

function numberOf(v) { return typeof v === 'boolean' ? (v ? 1 : 0) : typeof v === 'number' ? v : 0; }
function textOf(v) {
  if (typeof v === 'number' || typeof v === 'boolean' || typeof v === 'string') return String(v);
  if (v instanceof Map) return v.toString();
  return String(v);
}

function bind(b) {
  const s = story;
  const fn = (...a) => {
    line('[ext] ' + b.name + '(' + a.map(formatRaw).join(', ') + ')');
    const k = b.kind;
    if (k === 'log') return null;
    if (k === 'add' || k === 'mul') return a.reduce((acc, x) => (k === 'add' ? acc + numberOf(x) : acc * numberOf(x)), k === 'add' ? 0 : 1);
    if (k === 'concat') return a.map(textOf).join('');
    if (k === 'repeat') return textOf(a[1] === undefined ? '' : a[1]).repeat(Math.max(0, Math.trunc(numberOf(a[0]))));
    if (k === 'first') return a.length ? a[0] : null;
    if (k.startsWith('const:')) return plain(literal(k.slice(6)));
    if (k.startsWith('ink:')) return s.EvaluateFunction(k.slice(4), a);
    return null;
  };
  story.BindExternalFunction(b.name, fn, b.safe);
}

function observe(name) {
  story.ObserveVariable(name, (n) => line('[observe] ' + n + ' = ' + formatTyped(story.variablesState.GetVariableWithName(n))));
}

function applyBindings() {
  story.allowExternalFunctionFallbacks = fallbacks;
  for (const b of bindings) bind(b);
  for (const o of observed) observe(o);
}

function setVariable(name, lit) {
  const v = literal(lit);
  if (v && typeof v === 'object' && 'float' in v) {
    if (!story.variablesState.GlobalVariableExistsWithName(name))
      throw new Error('Cannot assign to a variable (' + name + ") that hasn't been declared in the story");
    story.variablesState.SetGlobal(name, new FloatValue(v.float));
  } else {
    story.variablesState.$(name, v);
  }
}

// The public runtime hands a divert target back from EvaluateFunction as its "-> path" text; the
// typed value is read off the evaluation stack as the evaluation completes.
function evaluateTyped(name, args) {
  const st = story.state;
  const complete = st.CompleteFunctionEvaluationFromGame;
  let top = null;
  st.CompleteFunctionEvaluationFromGame = function (...a) {
    const stack = st.evaluationStack;
    top = stack.length ? stack[stack.length - 1] : null;
    return complete.apply(st, a);
  };
  try {
    const r = story.EvaluateFunction(name, args, true);
    if (top && top.valueType === 4 && r.returned === '-> ' + top.value.toString()) r.typed = top;
    return r;
  } finally {
    delete st.CompleteFunctionEvaluationFromGame;
  }
}

function call(w) {
  const fargs = w.slice(2).map((x) => plain(literal(x)));
  const r = guard(() => evaluateTyped(w[1], fargs));
  printDiagnostics();
  const text = r.output || '';
  let start = 0;
  while (start < text.length) {
    let nl = text.indexOf('\n', start);
    if (nl < 0) nl = text.length;
    line('| ' + text.slice(start, nl));
    start = nl + 1;
  }
  line('= ' + (r.typed ? formatTyped(r.typed) : formatRaw(r.returned)));
}

function command(cmd) {
  line('?> ' + cmd);
  const w = cmd.split(/\s+/).filter((x) => x.length);
  const op = w[0];
  const rest = cmd.slice(cmd.indexOf(op) + op.length).trim();
  const isNum = /^-?[0-9]+$/.test(op);
  guard(() => {
    if (isNum) { story.ChooseChoiceIndex(parseInt(op, 10) - 1); run(); }
    else if (op.startsWith('->')) { story.ChoosePathString(cmd.slice(2).trim()); run(); }
    else if (op === 'continue') run();
    else if (op === 'hold') {}
    else if (op === 'step') {
      lastMarker = '';
      if (canContinue()) printContinue();
      if (!canContinue()) printWaitState();
    }
    else if (op === 'choose') story.ChooseChoiceIndex(parseInt(w[1], 10) - 1);
    else if (op === 'path') story.ChoosePathString(rest);
    else if (op === 'show') { line('= ' + JSON.stringify(story.currentText)); printChoices(); }
    else if (op === 'save') saved = story.state.toJson();
    else if (op === 'load') {
      const s = freshStory();
      installErrorHandler(s);
      s.state.LoadJson(saved);
      story = s;
      errorsSticky = false;
      applyBindings();
    }
    else if (op === 'load-state') {
      const s = freshStory();
      installErrorHandler(s);
      s.state.LoadJson(fs.readFileSync(path.join(baseDir, w[1]), 'utf8'));
      story = s;
      errorsSticky = false;
      applyBindings();
    }
    else if (op === 'save-state') fs.writeFileSync(path.join(baseDir, w[1]), story.state.toJson());
    else if (op === 'reset') { story.ResetState(); story.state.storySeed = 0; story.state.previousRandom = 0; errorsSticky = false; }
    else if (op === 'flow') story.SwitchFlow(w[1]);
    else if (op === 'flow-default') story.SwitchToDefaultFlow();
    else if (op === 'flow-remove') story.RemoveFlow(w[1]);
    else if (op === 'set') setVariable(w[1], rest.slice(w[1].length).trim());
    else if (op === 'get') {
      const v = story.variablesState.GlobalVariableExistsWithName(w[1]) ? story.variablesState.GetVariableWithName(w[1]) : null;
      line('= ' + formatTyped(v));
    }
    else if (op === 'observe') { observed.push(w[1]); observe(w[1]); }
    else if (op === 'bind') { const b = { name: w[1], kind: w[2], safe: w[3] === 'safe' }; bind(b); bindings.push(b); }
    else if (op === 'unbind') { story.UnbindExternalFunction(w[1]); bindings = bindings.filter((b) => b.name !== w[1]); }
    else if (op === 'fallbacks') { fallbacks = true; story.allowExternalFunctionFallbacks = true; }
    else if (op === 'call') call(w);
    else if (op === 'visits') line('= ' + story.state.VisitCountAtPathString(w[1]));
    else if (op === 'tags' || op === 'global-tags') {
      const tags = (op === 'tags' ? story.TagsForContentAtPath(w[1]) : story.globalTags) || [];
      printDiagnostics();
      if (tags.length === 0) line('= (none)');
      for (const t of tags) line('= ' + t);
    }
    else exception('unknown command: ' + cmd);
  });
}

function variablesDump() {
  line('-- variables --');
  try {
    const state = story.state.toJson();
    const fresh = freshStory();
    fresh.state.LoadJson(state);
    const names = globalNames.slice().sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)));
    for (const n of names) line(n + ' = ' + formatTyped(fresh.variablesState.GetVariableWithName(n)));
  } catch (e) {
    line('!! exception: ' + String(e && e.message !== undefined ? e.message : e));
  }
}

function picker(seedValue) {
  let s = Math.abs(seedValue) % 2147483647;
  if (s === 0) s = 1;
  return (count) => { s = (s * 48271) % 2147483647; return s % count; };
}

function runScript(raw) {
  const cmds = raw.map((l) => l.trim()).filter((l) => l.length && !l.startsWith('//'));
  let marker = null;
  try {
    let i = 0;
    if (cmds.length && cmds[0] === 'hold') { command(cmds[0]); i = 1; }
    else {
      const leading = (c) => ['bind', 'unbind', 'observe', 'fallbacks', 'set'].includes(c.split(/\s+/)[0]);
      while (i < cmds.length && leading(cmds[i])) command(cmds[i++]);
      guard(run);
    }
    for (; i < cmds.length; ++i) command(cmds[i]);
    // An end already shown stays the last word while the story is still at it.
    const ended = !canContinue() && story.currentChoices.length === 0;
    if (story.currentChoices.length > 0 && !canContinue()) marker = '-- out of input --';
    else if (!(ended && lastMarker === '-- end --')) marker = '-- end --';
  } catch (e) {
    if (!(e instanceof Aborted)) line('!! exception: ' + String(e && e.message !== undefined ? e.message : e));
    marker = '-- aborted --';
  }
  if (marker) line(marker);
  variablesDump();
}

function runSeeded() {
  const pick = picker(seed);
  let marker = null;
  try {
    guard(run);
    let picks = 0;
    while (story.currentChoices.length > 0) {
      if (picks >= maxChoices) { marker = '-- choice limit --'; break; }
      const idx = pick(story.currentChoices.length);
      ++picks;
      line('?> ' + (idx + 1));
      guard(() => { story.ChooseChoiceIndex(idx); run(); });
    }
  } catch (e) {
    if (!(e instanceof Aborted)) line('!! exception: ' + String(e && e.message !== undefined ? e.message : e));
    marker = '-- aborted --';
  }
  if (marker) line(marker);
  variablesDump();
}

// Loads the story 20 times (the median and the first load are reported, as inkplay does), then
// plays it RUNS times with seeds 1..RUNS.
function bench() {
  const loads = [];
  let s = null;
  for (let i = 0; i < 20; ++i) {
    const t0 = process.hrtime.bigint();
    s = new inkjs.Story(json);
    loads.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const firstMs = loads[0];
  loads.sort((a, b) => a - b);
  const loadMs = (loads[9] + loads[10]) / 2;
  let choicesMade = 0, lines = 0;
  const start = process.hrtime.bigint();
  for (let r = 1; r <= benchRuns; ++r) {
    s.ResetState();
    s.state.storySeed = 0;
    s.state.previousRandom = 0;
    const pick = picker(r);
    let picks = 0;
    for (;;) {
      while (s.canContinue) { s.Continue(); ++lines; }
      const cs = s.currentChoices;
      if (cs.length === 0 || picks >= maxChoices) break;
      s.ChooseChoiceIndex(pick(cs.length));
      ++picks; ++choicesMade;
    }
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  process.stdout.write(`load_ms=${loadMs.toFixed(3)} load_first_ms=${firstMs.toFixed(3)} runs=${benchRuns} choices=${choicesMade} lines=${lines} seconds=${seconds.toFixed(3)} lines_per_s=${(lines / seconds).toFixed(0)}\n`);
}

if (benchRuns > 0) {
  bench();
} else {
  if (seed !== null) runSeeded();
  else {
    let raw = [];
    if (scriptPath) raw = fs.readFileSync(scriptPath, 'utf8').split('\n');
    else if (choices) raw = choices.split(',');
    runScript(raw);
  }
  process.stdout.write(out.map((l) => l + '\n').join(''));
}
