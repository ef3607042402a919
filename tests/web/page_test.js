// The page in headless Chromium, as a user drives it: typing, each format,
// a file chosen and one dropped, copy and download, options kept over a
// reload, no request after load, names and roles, from a server and from
// file://. Screenshots at desk and phone width, light and dark, go to
// WORK_DIR/screenshots for a person to look at.
//   node page_test.js PAGE_DIR QORVEX NODE_MODULES WORK_DIR
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const [pageDir, qorvex, nodeModules, workDir] = process.argv.slice(2).map((p) => path.resolve(p));
const { launchChromium, axeViolations } = require('../support/headless_browser.js');

fs.rmSync(workDir, { recursive: true, force: true });
const downloads = path.join(workDir, 'downloads');
const shots = path.join(workDir, 'screenshots');
for (const dir of [downloads, shots, path.join(workDir, 'home/.config')])
  fs.mkdirSync(dir, { recursive: true });

const kFormats = ['smart', 'linefeeds', 'original', 'list', 'table', 'links', 'structured'];

// The command line's body for `text` with the page's default options: a
// fragment, so that no clock is in it.
function commandLineFragment(text, words) {
  const input = path.join(workDir, 'in.txt');
  fs.writeFileSync(input, text);
  const home = path.join(workDir, 'home');
  execFileSync(qorvex, ['--no-store', '--fragment', ...words, '-o', input + '.html', input], {
    env: { PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'),
           SOURCE_DATE_EPOCH: '0', LC_ALL: 'C.UTF-8' },
  });
  return fs.readFileSync(input + '.html');
}

function serve(dir) {
  const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };
  const server = http.createServer((request, response) => {
    const file = path.join(dir, path.normalize(decodeURIComponent(request.url.split('?')[0]))
      .replace(/^\/+/, '') || 'index.html');
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'text/plain' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Opens the page and records every request made after it has loaded.
async function openPage(browser, url) {
  const page = await browser.newPage();
  const late = [];
  let loaded = false;
  page.on('request', (request) => {
    if (loaded && !/^(blob|data|about):/.test(request.url())) late.push(request.url());
  });
  // A reload is a load: what it fetches is not a request the page makes.
  const reload = async () => {
    loaded = false;
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]');
    loaded = true;
  };
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]');
  loaded = true;
  return { page, late, errors, reload };
}

async function converted(page) {
  return Number(await page.$eval('body', (body) => body.dataset.converted || 0));
}

// Runs `action` and waits for the page it makes.
async function afterConversion(page, action) {
  const before = await converted(page);
  await action();
  await page.waitForFunction((n) => Number(document.body.dataset.converted || 0) > n, {}, before);
  return page.$eval('#source', (source) => source.textContent);
}

async function previewHtml(page) {
  const frame = page.frames().find((f) => f !== page.mainFrame());
  return frame.content();
}

async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (error) {
    console.log(`FAIL ${name}\n     ${error.stack || error}`);
    process.exitCode = 1;
  }
}

async function main() {
  const server = await serve(pageDir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await launchChromium(nodeModules, path.join(workDir, 'profile'));
  try {
    await browser.defaultBrowserContext().overridePermissions(origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const { page, late, errors, reload } = await openPage(browser, origin + '/index.html');
    await page.setViewport({ width: 1280, height: 900 });

    await check('typing converts the text and the preview shows it', async () => {
      const source = await afterConversion(page, () =>
        page.type('#text', 'Hello www.example.com\nand a second line'));
      assert.match(source, /<A HREF="http:\/\/www\.example\.com">www\.example\.com<\/A>/);
      assert.match(await previewHtml(page), /<a href="http:\/\/www\.example\.com">/i);
    });

    await check('each format gives the command line\'s body', async () => {
      await afterConversion(page, () => page.click('#fragment'));
      const text = 'Name,Age\nAda www.example.com,36\n\n  Second para\n- item\n';
      await afterConversion(page, () => page.$eval('#text', (area, value) => {
        area.value = value;
        area.dispatchEvent(new Event('input', { bubbles: true }));
      }, text));
      for (const format of kFormats) {
        const source = await afterConversion(page, () => page.select('#format', format));
        assert.equal(source, commandLineFragment(text, ['--format', format]).toString(), format);
      }
      const html5 = await afterConversion(page, () => page.click('#style-html5'));
      assert.equal(html5,
                   commandLineFragment(text, ['--format', 'structured', '--html5']).toString());
    });

    await check('a chosen file converts from its own bytes', async () => {
      const file = path.join(workDir, 'café-notes.txt');
      fs.writeFileSync(file, Buffer.from('Caf\xe9 menu, see www.example.com\n', 'latin1'));
      const input = await page.$('#file');
      const source = await afterConversion(page, () => input.uploadFile(file));
      // The command line's bytes, read as the page reads them: UTF-8 when
      // they are, else Windows-1252.
      const expected = commandLineFragment(fs.readFileSync(file), ['--format', 'structured', '--html5']);
      let shown;
      try {
        shown = new TextDecoder('utf-8', { fatal: true }).decode(expected);
      } catch (error) {
        shown = new TextDecoder('windows-1252').decode(expected);
      }
      assert.match(shown, /Café menu/);
      assert.equal(source, shown);
      assert.match(await page.$eval('#text', (area) => area.value), /^Café menu/);
      assert.equal(await page.$eval('#file-name', (span) => span.textContent), 'café-notes.txt');
    });

    await check('a dropped file converts', async () => {
      const source = await afterConversion(page, () => page.evaluate(() => {
        const transfer = new DataTransfer();
        transfer.items.add(new File(['Dropped - www.example.org\n'], 'dropped.txt',
                                    { type: 'text/plain' }));
        const target = document.getElementById('text');
        target.dispatchEvent(new DragEvent('dragover', { bubbles: true, dataTransfer: transfer }));
        target.dispatchEvent(new DragEvent('drop', { bubbles: true, dataTransfer: transfer }));
      }));
      assert.match(source, /Dropped/);
      assert.match(source, /http:\/\/www\.example\.org/);
      assert.equal(await page.$eval('#file-name', (span) => span.textContent), 'dropped.txt');
    });

    await check('Copy HTML puts the page on the clipboard as HTML and as text', async () => {
      const source = await page.$eval('#source', (area) => area.textContent);
      await page.click('#copy');
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      const copied = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const read = async (type) => (await item.getType(type)).text();
        return { types: item.types, plain: await read('text/plain'), html: await read('text/html') };
      });
      assert.ok(copied.types.includes('text/html') && copied.types.includes('text/plain'));
      assert.equal(copied.plain, source);
      assert.match(copied.html, /Dropped/);
    });

    await check('Download page saves NAME.html with the page\'s bytes', async () => {
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await page.click('#download');
      const saved = path.join(downloads, 'dropped.html');
      for (let i = 0; i < 100 && !fs.existsSync(saved); i++)
        await new Promise((resolve) => setTimeout(resolve, 50));
      const expected = commandLineFragment('Dropped - www.example.org\n',
                                           ['--format', 'structured', '--html5']);
      assert.ok(fs.readFileSync(saved).equals(expected), fs.readFileSync(saved, 'latin1'));
    });

    await check('a reload keeps the options', async () => {
      await page.select('#format', 'table');
      await page.$eval('#title', (field) => { field.value = ''; });
      await page.type('#title', 'My table');
      await reload();
      assert.equal(await page.$eval('#format', (s) => s.value), 'table');
      assert.equal(await page.$eval('#title', (f) => f.value), 'My table');
      assert.equal(await page.$eval('#style-html5', (r) => r.checked), true);
      assert.equal(await page.$eval('#fragment', (c) => c.checked), true);
      // Only a table's own options show.
      assert.equal(await page.$eval('#separator', (f) => f.closest('.field').hidden), false);
      assert.equal(await page.$eval('#list-type', (f) => f.closest('.field').hidden), true);
    });

    await check('the keyboard reaches every control and opens More', async () => {
      await page.focus('#text');
      const reached = new Set();
      for (let i = 0; i < 40; i++) {
        await page.keyboard.press('Tab');
        reached.add(await page.evaluate(() => document.activeElement.id ||
          document.activeElement.tagName.toLowerCase()));
      }
      for (const id of ['format', 'title', 'www', 'copy', 'download', 'show-source', 'summary'])
        assert.ok(reached.has(id), `Tab never reaches ${id}`);
      await page.focus('summary');
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('details.more', (d) => d.open), true);
      await page.focus('#show-source');
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('#source', (s) => s.hidden), false);
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('#preview', (p) => p.hidden), false);
    });

    await check('names and roles pass the accessibility rules, light and dark', async () => {
      assert.deepEqual(await axeViolations(page, nodeModules), []);
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      assert.deepEqual(await axeViolations(page, nodeModules), []);
      await page.emulateMediaFeatures([]);
    });

    await check('screenshots at desk and phone width, light and dark', async () => {
      await page.$eval('#text', (area) => {
        area.value = 'Notes\n=====\n\nSee www.example.com for more.\n\n- one\n- two\n';
        area.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await page.select('#format', 'structured');
      await new Promise((resolve) => setTimeout(resolve, 400));
      for (const [name, width, height] of [['desk', 1280, 900], ['phone', 390, 844]])
        for (const scheme of ['light', 'dark']) {
          await page.setViewport({ width, height });
          await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
          await page.screenshot({ path: path.join(shots, `${name}-${scheme}.png`), fullPage: true });
          // A full-page picture leaves a frame below the fold unpainted: the
          // preview gets one of its own, scrolled into view.
          await page.$eval('#output-heading', (heading) => heading.scrollIntoView());
          await new Promise((resolve) => setTimeout(resolve, 200));
          await page.screenshot({ path: path.join(shots, `${name}-${scheme}-preview.png`) });
        }
    });

    await check('no request after load, no script error', async () => {
      assert.deepEqual(late, []);
      assert.deepEqual(errors, []);
    });

    await check('a file:// copy works', async () => {
      const copy = await openPage(browser, 'file://' + path.join(pageDir, 'index.html'));
      const source = await afterConversion(copy.page, () => copy.page.type('#text', 'offline'));
      assert.match(source, /offline/);
      assert.deepEqual(copy.late, []);
      assert.deepEqual(copy.errors, []);
    });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
