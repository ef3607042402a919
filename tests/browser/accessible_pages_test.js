// Every HTML5 page of a few real texts, in every format, read by axe-core in
// headless Chromium as a screen reader's user would meet it: no violation of
// the WCAG 2 A and AA rules or of the best practices.
//   node accessible_pages_test.js QORVEX NODE_MODULES DATA_DIR WORK_DIR
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const [qorvex, nodeModules, dataDir, workDir] = process.argv.slice(2).map((p) => path.resolve(p));
const { launchChromium, axeViolations } = require('../support/headless_browser.js');

fs.rmSync(workDir, { recursive: true, force: true });
const home = path.join(workDir, 'home');
fs.mkdirSync(path.join(home, '.config'), { recursive: true });

const kFormats = ['smart', 'linefeeds', 'original', 'list', 'table', 'links', 'structured'];
const texts = ['worked_example.txt', ...fs.readdirSync(path.join(dataDir, 'structured'))
  .filter((name) => name.endsWith('.txt')).map((name) => path.join('structured', name))];

const pages = [];
for (const text of texts) {
  for (const format of kFormats) {
    const words = ['--no-store', '--html5', '--go-button', '-f', format];
    if (format === 'structured') words.push('--toc');
    const page = path.join(workDir, `${path.basename(text, '.txt')}-${format}.html`);
    execFileSync(qorvex, [...words, '-o', page, path.join(dataDir, text)], {
      env: { PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
             LANG: 'en_US.UTF-8', SOURCE_DATE_EPOCH: '0' },
    });
    pages.push(page);
  }
}

(async () => {
  const browser = await launchChromium(nodeModules, path.join(workDir, 'profile'));
  let failures = 0;
  try {
    for (const page of pages) {
      const tab = await browser.newPage();
      await tab.goto('file://' + page);
      for (const violation of await axeViolations(tab, nodeModules)) {
        ++failures;
        console.error(`${path.basename(page)}: ${violation}`);
      }
      await tab.close();
    }
  } finally {
    await browser.close();
  }
  console.log(`${pages.length} pages, ${failures} violations`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
