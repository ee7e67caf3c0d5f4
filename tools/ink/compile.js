#!/usr/bin/env node
// Compiles one .ink file to compiled JSON with the public compiler:  node compile.js IN.ink OUT.json
'use strict';
const fs = require('fs');
const path = require('path');
const inkjs = require(path.join(__dirname, 'node_modules', 'inkjs', 'dist', 'ink-full.js'));
const compiler = new inkjs.Compiler(fs.readFileSync(process.argv[2], 'utf8'));
try {
  fs.writeFileSync(process.argv[3], compiler.Compile().ToJson());
} catch (e) {
  console.error(compiler.errors.join('\n'));
  process.exit(1);
}
