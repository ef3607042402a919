// The page's module against the command line: every input of the table and
// of the test data, in every format and both page styles, and a table of
// option sets, must give the same bytes from both.
//   node module_test.js MODULE_JS QORVEX DATA_DIR WORK_DIR
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [moduleJs, qorvex, dataDir, workDir] = process.argv.slice(2);
// The credit of a reproducible run: SOURCE_DATE_EPOCH's moment, in the C
// locale's words, which the module is given as they are.
const kEpoch = '1767268800'; // 2026-01-01 12:00 UTC
const kDate = 'Thursday, 1 January 2026';
const kTime = '12:00 PM';

const latin1 = (text) => Buffer.from(text, 'latin1');
// Inputs that take different roads through the reader and the writers.
const kInputs = {
  'empty.txt': Buffer.alloc(0),
  'one-line.txt': Buffer.from('Just one line, no end'),
  'crlf.txt': Buffer.from('First line\r\nSecond, with www.example.com.\r\n\r\nNew paragraph\r\n'),
  'cr.txt': Buffer.from('Old Mac\rline ends\r\rhere\r'),
  'links.txt': Buffer.from('See http://example.com/a?b=1&c=2, ftp.example.org and me@example.net!\n' +
    'Also <https://example.com/x> and (www.example.com/y).\nmailto:a@b.example\n'),
  'table.txt': Buffer.from('Name,Age,Town\nAda,36,London\n"Quoted, cell",1,x\n\ttab\tcells\n'),
  'windows-1252.txt': latin1('Caf\xe9 au lait \x80 5 \xa3\nna\xefve\n'),
  'markup.txt': Buffer.from('<b>bold?</b> & "quotes" \'single\' a < b > c\n   indented line\n'),
  'structure.txt': Buffer.from('TITLE\n=====\n\nIntro paragraph.\n\n1. first\n2. second\n\n- dash\n' +
    '- item\n\nSection two\n-----------\ntext\n'),
  'utf8.txt': Buffer.from('Ünïcödé — “quotes” ✓ 漢字 😀\n'),
  'nul-and-tabs.txt': Buffer.from('a\tb\x00c\n\x01\x7f\n'),
};

// A text over the size at which the command line converts on several
// threads, while the module keeps to one.
function largeText() {
  const lines = [];
  for (let i = 0, size = 0; size < 3 << 20; i++) {
    lines.push(`Line ${i}, cell ${i % 7}; see www.example${i % 13}.com or a${i}@b.example.\n`);
    size += lines[i].length;
  }
  return Buffer.from(lines.join(''));
}

const kFormats = ['smart', 'linefeeds', 'original', 'list', 'table', 'links', 'structured'];
const kStyles = ['--classic', '--html5'];

// Option sets on top of a format and style: every option the module takes
// is given at least once away from its default.
const kOptionSets = [
  ['--no-www', '--no-ftp', '--no-email', '--keep-punctuation'],
  ['--fragment', '--title', 'A <title> & more'],
  ['--centre', '--go-button', '--target', '_blank'],
  ['--font-face', 'Georgia', '--font-size', '4', '--font-color', '#336699'],
  ['--footer', '<p>Footer &copy; me</p>\nsecond', '--no-credit'],
  ['--bg-color', 'white', '--text-color', 'black', '--bg-image', 'back.png'],
  ['--charset', 'iso-8859-1', '--language', 'en-GB'],
  ['--table-header', '--separator', 'semi-colon', '--toc'],
  ['--toc', '--no-toc'],
  ['--css', 'a.css', '--css=https://x.example/b?c&d="e"', '--css=', '--no-default-style'],
  ['--no-default-style', '--default-style', '--css', ''],
  ['--separator', 'tab', '--list-type', 'Ordered'],
  ['--no-center', '--font-colour', 'red', '--bg-colour', 'blue', '--text-colour', 'green',
   '--separator', 'SemiColon', '--center'],
  ['--separator', '|', '--page', '--credit', '--remove-punctuation', '--www', '--ftp', '--email',
   '--no-centre', '--no-go-button', '--no-table-header'],
];

fs.rmSync(workDir, { recursive: true, force: true });
const inDir = path.join(workDir, 'in');
fs.mkdirSync(inDir, { recursive: true });
const home = path.join(workDir, 'home');
fs.mkdirSync(path.join(home, '.config'), { recursive: true });
const env = {
  PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
  SOURCE_DATE_EPOCH: kEpoch, LC_ALL: 'C.UTF-8', TZ: 'UTC',
};

const inputs = new Map(Object.entries(kInputs));
inputs.set('large.txt', largeText());
for (const dir of [dataDir, path.join(dataDir, 'structured')])
  for (const name of fs.readdirSync(dir).filter((n) => n.endsWith('.txt')))
    inputs.set(path.basename(dir) + '-' + name, fs.readFileSync(path.join(dir, name)));
for (const [name, bytes] of inputs) fs.writeFileSync(path.join(inDir, name), bytes);

// The command line's documents for `words`, one run for all the inputs.
function commandLine(words, names) {
  const outDir = path.join(workDir, 'out');
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir);
  execFileSync(qorvex, ['--no-store', ...words, '-d', outDir, '--',
                        ...names.map((n) => path.join(inDir, n))], { env, stdio: 'inherit' });
  return new Map(names.map((n) => [n, fs.readFileSync(path.join(outDir, n + '.html'))]));
}

function firstDifference(a, b) {
  let i = 0;
  while (i < a.length && i < b.length && a[i] === b[i]) i++;
  return `at byte ${i}: module ${JSON.stringify(a.subarray(i, i + 60).toString('latin1'))}, ` +
    `command line ${JSON.stringify(b.subarray(i, i + 60).toString('latin1'))}`;
}

function compare(core, words, names) {
  const expected = commandLine(words, names);
  for (const name of names) {
    const result = core.convertText(inputs.get(name), words, kDate, kTime, name);
    assert.ok(result.delivered, `${name} ${words.join(' ')}: ${result.message}`);
    const actual = Buffer.from(result.document);
    if (!actual.equals(expected.get(name)))
      assert.fail(`${name} with ${words.join(' ')} ${firstDifference(actual, expected.get(name))}`);
  }
}

async function main() {
  const core = await require(path.resolve(moduleJs))();
  const names = [...inputs.keys()];
  let documents = 0;

  // Every format in both styles, on every input.
  for (const format of kFormats)
    for (const style of kStyles) {
      compare(core, ['--format', format, style], names);
      documents += names.length;
    }

  // Each option set in every format, on a few inputs.
  const few = ['links.txt', 'table.txt', 'structure.txt', 'windows-1252.txt'];
  for (const options of kOptionSets)
    for (const format of kFormats)
      for (const style of kStyles) {
        compare(core, [`--format=${format}`, style, ...options], few);
        documents += few.length;
      }

  // Every option of the command line reaches the module: an option added
  // there and not here fails this test rather than the page.
  // Spellings the command line takes besides an option's own name count as
  // that option.
  const runOnly = new Set(['output', 'output-dir', 'keep-folders', 'jobs', 'stream', 'no-store',
                           'show-options', 'help', 'window', 'version', 'center', 'no-center',
                           'font-colour', 'bg-colour', 'text-colour']);
  const help = execFileSync(qorvex, ['--help'], { env }).toString();
  const cliNames = [...help.matchAll(/--([a-z0-9-]+)/g)].map((m) => m[1])
    .filter((name) => !runOnly.has(name));
  const moduleNames = new Set(core.optionNames());
  for (const name of cliNames)
    assert.ok(moduleNames.has(name), `the module does not take --${name}`);
  const given = new Set(kOptionSets.flat().filter((w) => w.startsWith('--')).map((w) => w.slice(2)));
  for (const name of moduleNames)
    if (!['format', 'classic', 'html5'].includes(name))
      assert.ok(given.has(name), `no option set gives --${name}`);

  // What the command line refuses, the module refuses with the same reason.
  for (const [words, reason] of [
    [['--format', 'nonsense'], /unknown format 'nonsense'; the formats are smart, /],
    [['--format', 'list', '--list-type', 'Circles'], /unknown list type 'Circles'/],
    [['--no-such-option'], /unknown option '--no-such-option'/],
    [['--title'], /needs a value/],
    [['--www=1'], /takes no value/],
  ]) {
    const result = core.convertText(Buffer.from('text\n'), words, kDate, kTime);
    assert.equal(result.delivered, false, words.join(' '));
    assert.match(result.message, reason);
  }
  console.log(`${documents} documents equal to the command line's`);
}

main().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
