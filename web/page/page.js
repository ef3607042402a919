// The page: its controls become the command line's long options, the core
// converts the text in this tab, and the page is shown, copied or saved.
'use strict';

(function () {
  const kStoreKey = 'quorvel.options';
  // A keystroke's page follows within a third of a second: the conversion
  // waits for this long a pause in typing, or as long as the last one took,
  // so that a large text does not convert at every key.
  const kTypingPause = 40;

  const $ = (id) => document.getElementById(id);
  const text = $('text');
  const form = $('options');
  const preview = $('preview');
  const source = $('source');
  const status = $('status');
  const fileName = $('file-name');

  let core = null;
  let timer = 0;
  // The bytes of the file opened, converted as they are until the text is
  // edited: a file in another encoding than UTF-8 keeps its own bytes.
  let fileBytes = null;
  let baseName = 'page';
  let fileLabel = ''; // the opened file's name, which names an untitled HTML5 page
  let last = null; // { bytes, html } of the page shown
  let lastCost = 0; // milliseconds the last conversion took

  const controls = () => Array.from(form.querySelectorAll('[data-option]'));

  // The options as the command line takes them: a switch by its name or its
  // clearing name, a value as --NAME=VALUE.
  function optionWords() {
    const words = [];
    for (const control of controls()) {
      const name = control.dataset.option;
      if (control.type === 'radio') {
        if (control.checked) words.push('--' + name);
      } else if (control.type === 'checkbox') {
        words.push('--' + (control.checked ? name : control.dataset.off));
      } else {
        words.push('--' + name + '=' + control.value);
      }
    }
    return words;
  }

  function twoDigits(number) {
    return String(number).padStart(2, '0');
  }

  // The credit's date in the reader's language, and the time on the 12-hour clock.
  function creditDate(now) {
    const date = now.toLocaleDateString(undefined, {
      weekday: 'long', year: 'numeric', month: 'long', day: 'numeric',
    });
    const hours = now.getHours() % 12 === 0 ? 12 : now.getHours() % 12;
    const time = twoDigits(hours) + ':' + twoDigits(now.getMinutes()) +
      (now.getHours() < 12 ? ' AM' : ' PM');
    return { date, time };
  }

  function decode(bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (error) {
      return new TextDecoder('windows-1252').decode(bytes);
    }
  }

  function inputBytes() {
    return fileBytes !== null ? fileBytes : new TextEncoder().encode(text.value);
  }

  function showFormatFields() {
    const format = $('format').value;
    for (const field of form.querySelectorAll('[data-formats]'))
      field.hidden = !field.dataset.formats.split(' ').includes(format);
  }

  function convert() {
    clearTimeout(timer);
    timer = 0;
    if (core === null) return;
    const started = performance.now();
    const { date, time } = creditDate(new Date());
    const result = core.convertText(inputBytes(), optionWords(), date, time, fileLabel);
    if (!result.delivered) {
      status.textContent = result.message;
      return;
    }
    const html = decode(result.document);
    last = { bytes: result.document, html };
    status.textContent = '';
    preview.srcdoc = html;
    // The text node keeps the page's CR LF line ends, which a value loses.
    source.textContent = html;
    document.body.dataset.converted = String(Number(document.body.dataset.converted || 0) + 1);
    lastCost = performance.now() - started;
  }

  function convertSoon() {
    clearTimeout(timer);
    timer = setTimeout(convert, Math.max(kTypingPause, lastCost));
  }

  function storeOptions() {
    const values = {};
    for (const control of controls())
      values[control.id] = control.type === 'checkbox' || control.type === 'radio'
        ? control.checked : control.value;
    try {
      localStorage.setItem(kStoreKey, JSON.stringify(values));
    } catch (error) {
      // A browser that keeps nothing (private mode, file:// in some) forgets them.
    }
  }

  function restoreOptions() {
    let values = null;
    try {
      values = JSON.parse(localStorage.getItem(kStoreKey) || 'null');
    } catch (error) {
      values = null;
    }
    if (values === null || typeof values !== 'object') return;
    for (const control of controls()) {
      if (!(control.id in values)) continue;
      if (control.type === 'checkbox' || control.type === 'radio')
        control.checked = values[control.id] === true;
      else
        control.value = String(values[control.id]);
    }
  }

  function openFile(file) {
    const reader = new FileReader();
    reader.onload = () => {
      fileBytes = new Uint8Array(reader.result);
      text.value = decode(fileBytes);
      baseName = file.name.replace(/\.[^.]*$/, '') || 'page';
      fileName.textContent = file.name;
      fileLabel = file.name;
      convert();
    };
    reader.onerror = () => {
      status.textContent = 'Could not read ' + file.name;
    };
    reader.readAsArrayBuffer(file);
  }

  async function copyHtml() {
    if (last === null) return;
    const html = last.html;
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/html': new Blob([html], { type: 'text/html' }),
        'text/plain': new Blob([html], { type: 'text/plain' }),
      })]);
    } catch (error) {
      // Without the asynchronous clipboard, a copy event takes both forms.
      const put = (event) => {
        event.clipboardData.setData('text/html', html);
        event.clipboardData.setData('text/plain', html);
        event.preventDefault();
      };
      document.addEventListener('copy', put, { once: true });
      if (!document.execCommand('copy')) {
        status.textContent = 'The browser did not allow copying';
        return;
      }
    }
    status.textContent = 'HTML copied';
  }

  function downloadPage() {
    if (last === null) return;
    const url = URL.createObjectURL(new Blob([last.bytes], { type: 'text/html' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = baseName + '.html';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function toggleSource() {
    const showing = source.hidden;
    source.hidden = !showing;
    preview.hidden = showing;
    const button = $('show-source');
    button.setAttribute('aria-pressed', String(showing));
    button.textContent = showing ? 'Show preview' : 'Show source';
  }

  text.addEventListener('input', () => {
    fileBytes = null;
    convertSoon();
  });
  form.addEventListener('input', () => {
    storeOptions();
    showFormatFields();
    convertSoon();
  });
  form.addEventListener('change', () => {
    storeOptions();
    showFormatFields();
    convertSoon();
  });
  form.addEventListener('submit', (event) => event.preventDefault());
  $('file').addEventListener('change', (event) => {
    if (event.target.files.length > 0) openFile(event.target.files[0]);
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    const files = event.dataTransfer ? event.dataTransfer.files : [];
    if (files.length > 0) openFile(files[0]);
  });
  $('copy').addEventListener('click', copyHtml);
  $('download').addEventListener('click', downloadPage);
  $('show-source').addEventListener('click', toggleSource);

  restoreOptions();
  showFormatFields();
  // eslint-disable-next-line no-undef
  QuorvelCore().then((module) => {
    core = module;
    document.body.dataset.ready = 'true';
    convert();
  }, (error) => {
    status.textContent = 'The converter could not start: ' + error;
  });
})();
