// Headless Chromium as the page tests drive it: a private profile, none of
// the browser's own network traffic, the sandbox left off only when run as
// root; and what axe-core finds on a page against its WCAG 2 A and AA and
// best-practice rules.
'use strict';
const fs = require('node:fs');
const path = require('node:path');

const kArgs = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function launchChromium(nodeModules, profileDir) {
  const puppeteer = require(path.join(nodeModules, 'puppeteer-core'));
  const args = process.geteuid() === 0 ? [...kArgs, '--no-sandbox'] : kArgs;
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args,
    userDataDir: profileDir,
  });
}

const axeSources = new Map();

// Each violation on `page` as "rule: the targets it was found on".
async function axeViolations(page, nodeModules) {
  if (!axeSources.has(nodeModules))
    axeSources.set(nodeModules,
      fs.readFileSync(path.join(nodeModules, 'axe-core', 'axe.min.js'), 'utf8'));
  await page.evaluate(axeSources.get(nodeModules));
  return page.evaluate(async () => {
    // eslint-disable-next-line no-undef
    const result = await axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'best-practice'] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  });
}

module.exports = { launchChromium, axeViolations };
