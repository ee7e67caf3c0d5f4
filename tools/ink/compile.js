#!/usr/bin/env node
// Compiles one .ink file to compiled JSON with the public compiler:  node compile.js IN.ink OUT.json
// Errors go to stderr, each starting with the source file's path; nothing is written then.
'use strict';
const fs = require('fs');
const path = require('path');
const inkjs = require(path.join(__dirname, 'node_modules', 'inkjs', 'dist', 'ink-full.js'));
const compiler = new inkjs.Compiler(fs.readFileSync(process.argv[2], 'utf8'));
try {
  fs.writeFileSync(process.argv[3], compiler.Compile().ToJson());
} catch (e) {
  const errors = compiler.errors.length ? compiler.errors : [String(e)];
  console.error(errors.map((line) => process.argv[2] + ': ' + line).join('\n'));
  process.exit(1);
}
