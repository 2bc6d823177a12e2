// Renders LaTeX texts with KaTeX and reports the ones it cannot render.
//
//   node katex-check.js [path of katex.js]
//
// Reads a JSON array of texts on standard input and writes a JSON array of
// the same length: null for a text that renders, else KaTeX's complaint.
// A text with "\begin{equation}" is rendered in display mode, as that
// environment needs. Comments ("%") that would swallow the end of the
// formula count as errors; other departures from LaTeX that KaTeX only
// warns about (such as Unicode symbols in math mode) do not.
'use strict';

const fs = require('fs');

const katexPath = process.argv[2] || '/usr/share/javascript/katex/katex.js';
let katex;
try {
    katex = require(katexPath);
} catch (error) {
    process.stderr.write(`cannot load KaTeX from ${katexPath}: ${error.message}\n`);
    process.exit(2);
}

let texts;
try {
    texts = JSON.parse(fs.readFileSync(0, 'utf8'));
} catch (error) {
    process.stderr.write(`the input is no JSON array of texts: ${error.message}\n`);
    process.exit(3);
}

const strict = (code) => (code === 'commentAtEnd' ? 'error' : 'ignore');
const results = texts.map((text) => {
    try {
        katex.renderToString(text, {
            throwOnError: true,
            displayMode: text.includes('\\begin{equation}'),
            strict,
        });
        return null;
    } catch (error) {
        return String(error.message || error);
    }
});
process.stdout.write(JSON.stringify(results));
