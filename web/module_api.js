// The module's conversion as JavaScript sees it: bytes and option words in,
// the page's bytes out.
Module['convertText'] = function (bytes, words, dateText, timeText, fileName = '') {
  const encoder = new TextEncoder();
  const wordBytes = words.map((word) => encoder.encode(word));
  const wordsSize = wordBytes.reduce((size, word) => size + word.length + 1, 0);
  const date = encoder.encode(dateText + '\0');
  const time = encoder.encode(timeText + '\0');
  const name = encoder.encode(fileName + '\0');
  const size = bytes.length + wordsSize + date.length + time.length + name.length;
  const base = Module['_malloc'](Math.max(size, 1));
  try {
    let at = base;
    const put = (part) => {
      HEAPU8.set(part, at);
      at += part.length;
    };
    put(bytes);
    for (const word of wordBytes) {
      put(word);
      HEAPU8[at++] = 0;
    }
    const datePtr = at;
    put(date);
    const timePtr = at;
    put(time);
    const namePtr = at;
    put(name);
    const delivered = Module['_qv_convert'](base, bytes.length, base + bytes.length, wordsSize,
                                            datePtr, timePtr, namePtr) === 1;
    const start = Module['_qv_document']();
    const document = HEAPU8.slice(start, start + Module['_qv_document_size']());
    return { delivered, document, message: UTF8ToString(Module['_qv_message']()) };
  } finally {
    Module['_free'](base);
  }
};

Module['optionNames'] = function () {
  return UTF8ToString(Module['_qv_option_names']()).split('\n').filter((name) => name);
};
