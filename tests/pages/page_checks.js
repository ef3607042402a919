// The HTML5 page of every text in tests/data/pages, and of one unbroken
// token of 2,000 characters, in every format, made by the built program and
// checked as readers meet it: the W3C checker finds nothing to report (but a
// missing lang where the page has none); in headless Chromium no page is
// wider than a 375 px phone, under a dark desktop the page is light text on a
// dark ground, and axe-core finds no violation of its WCAG 2 A and AA and
// best-practice rules, light or dark. Screenshots at desk and phone width, light and dark, of
// three texts in two formats go to WORK_DIR/screenshots for a person to look
// at.
//   node page_checks.js QORVEX NODE_MODULES DATA_DIR WORK_DIR
'use strict';
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [qorvex, nodeModules, dataDir, workDir] = process.argv.slice(2).map((p) => path.resolve(p));
const { launchChromium, axeViolations } = require('../support/headless_browser.js');
const vnu = path.join(nodeModules, 'vnu-jar', 'build', 'dist', 'vnu.jar');

const kFormats = ['smart', 'linefeeds', 'original', 'list', 'table', 'links', 'structured'];
const kPhoneWidth = 375;
const kShots = { texts: ['release-notes', 'server-log', 'parts-list'], formats: ['smart', 'structured'] };

fs.rmSync(workDir, { recursive: true, force: true });
const pagesDir = path.join(workDir, 'pages');
const shots = path.join(workDir, 'screenshots');
for (const dir of [pagesDir, shots, path.join(workDir, 'home/.config')])
  fs.mkdirSync(dir, { recursive: true });

// The inputs: the texts as they are, and a token with no place to break.
function inputs() {
  const texts = fs.readdirSync(dataDir).filter((name) => name.endsWith('.txt')).sort()
    .map((name) => ({ name: path.basename(name, '.txt'), bytes: fs.readFileSync(path.join(dataDir, name)) }));
  const token = 'x'.repeat(1000) + 'http://long.example/' + 'y'.repeat(980);
  texts.push({ name: 'long-token', bytes: Buffer.from(`A line before it.\n${token}\nAnd after.\n`) });
  return texts;
}

// Every page, made as a user's run makes it: the defaults, the HTML5 style,
// the format, in an English locale.
const home = path.join(workDir, 'home');
const env = { PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
              SOURCE_DATE_EPOCH: '1700000000', LANG: 'en_US.UTF-8' };

function makePages() {
  const pages = [];
  for (const text of inputs()) {
    const input = path.join(workDir, text.name + '.txt');
    fs.writeFileSync(input, text.bytes);
    for (const format of kFormats) {
      const page = path.join(pagesDir, `${text.name}-${format}.html`);
      const words = ['--no-store', '--html5', '--format', format, '--go-button', '-o', page, input];
      if (format === 'table') words.unshift('--table-header');
      execFileSync(qorvex, words, { env });
      pages.push({ text: text.name, format, file: page });
    }
  }
  return pages;
}

// Pages with the user's own style sheets, and one without the page's rules:
// markup for the checker alone, since their looks are the sheets' doing.
function makeStyleSheetPages() {
  const input = path.join(workDir, 'release-notes.txt');
  const pages = [];
  for (const [name, words] of [
    ['own-sheets', ['--css', 'https://x.example/site.css?v=2&dark=1', '--css', 'print.css']],
    ['own-sheet-alone', ['--css', 'site.css', '--no-default-style']],
  ]) {
    const page = path.join(pagesDir, `${name}-structured.html`);
    execFileSync(qorvex, ['--no-store', '--html5', '--format', 'structured', ...words, '-o', page,
                          input], { env });
    pages.push({ text: name, format: 'structured', file: page });
  }
  return pages;
}

// The W3C checker's errors and warnings, one line each; a missing lang is
// reported only where the page declares none.
function parseReport(json) {
  const problems = [];
  for (const message of JSON.parse(json).messages) {
    const warning = message.type === 'info' && message.subType === 'warning';
    if (message.type !== 'error' && !warning) continue;
    const file = path.basename(decodeURIComponent(message.url || ''));
    const html = fs.readFileSync(path.join(pagesDir, file), 'utf8');
    if (warning && /lang/.test(message.message) && !/<html lang=/.test(html)) continue;
    problems.push(`${file}:${message.lastLine}: ${message.type}: ${message.message}`);
  }
  return problems;
}

function runChecker(pages) {
  // It reports on stderr.
  const result = spawnSync(
    'java', ['-jar', vnu, '--format', 'json', '--exit-zero-always', ...pages.map((p) => p.file)],
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  const json = (result.stdout || '').trim() || (result.stderr || '').trim();
  assert.ok(json.startsWith('{'), `the checker gave no report: ${json.slice(0, 400)}`);
  return parseReport(json);
}

// The relative luminance of a computed "rgb(r, g, b)" colour.
function luminance(rgb) {
  const [r, g, b] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

async function browserChecks(pages) {
  const browser = await launchChromium(nodeModules, path.join(workDir, 'profile'));
  const problems = [];
  try {
    const page = await browser.newPage();
    for (const { text, format, file } of pages) {
      const name = path.basename(file);
      await page.setViewport({ width: kPhoneWidth, height: 700 });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
      await page.goto('file://' + file, { waitUntil: 'load' });
      const width = await page.evaluate(() => document.documentElement.scrollWidth);
      if (width > kPhoneWidth) problems.push(`${name}: ${width} px wide on a ${kPhoneWidth} px phone`);
      const light = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return { ground: style.backgroundColor, text: style.color };
      });
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      const dark = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return { ground: style.backgroundColor, text: style.color };
      });
      if (!(luminance(dark.ground) < 0.05 && luminance(dark.text) > 0.6))
        problems.push(`${name}: dark scheme shows ${dark.text} on ${dark.ground}`);
      if (!(luminance(light.text) < 0.1))
        problems.push(`${name}: light scheme shows ${light.text}`);
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        for (const violation of await axeViolations(page, nodeModules))
          problems.push(`${name} (${scheme}): ${violation}`);
      }
      if (kShots.texts.includes(text) && kShots.formats.includes(format)) {
        const base = path.join(shots, `${text}-${format}`);
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
        await page.screenshot({ path: `${base}-phone-dark.png`, fullPage: false });
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
        await page.screenshot({ path: `${base}-phone.png`, fullPage: false });
        await page.setViewport({ width: 1280, height: 800 });
        await page.screenshot({ path: `${base}-desk.png`, fullPage: false });
      }
    }
  } finally {
    await browser.close();
  }
  return problems;
}

async function main() {
  const pages = makePages();
  const problems = runChecker([...pages, ...makeStyleSheetPages()]);
  problems.push(...await browserChecks(pages));
  assert.deepEqual(problems, [], `${pages.length} pages checked:\n${problems.join('\n')}`);
  console.log(`${pages.length} pages passed the checker and the browser; screenshots in ${shots}`);
}

main().catch((error) => {
  console.error(error.message || error);
  process.exit(1);
});
