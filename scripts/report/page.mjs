// The report's page: one HTML file with every chart's SVG inlined and a link to its numbers
// (a CSV beside the page). It loads nothing from the network and runs no script.

const escape = (text) => String(text).replace(/[&<>"]/g,
  (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'})[c]);

// Rows to CSV text: the columns of the first row, in order; empty cells for null.
export function toCsv(rows) {
  if (!rows.length) return '';
  const columns = Object.keys(rows[0]);
  const cell = (value) => {
    if (value === null || value === undefined) return '';
    const text = String(value);
    return /[",\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
  };
  return [columns.join(','), ...rows.map((r) => columns.map((c) => cell(r[c])).join(','))]
    .join('\n') + '\n';
}

// sections: [{title, intro, figures: [{id, title, read, svg, csv}]}]
export function reportPage({title, summary, sections}) {
  const figures = (list) => list.map((f) => `
    <figure class="chart" id="${escape(f.id)}">
      <figcaption><h3>${escape(f.title)}</h3><p>${escape(f.read)}</p></figcaption>
      ${f.svg}
      <p class="numbers"><a href="${escape(f.csv)}">the numbers (${escape(f.csv)})</a></p>
    </figure>`).join('\n');
  const body = sections.map((s) => `
  <section>
    <h2>${escape(s.title)}</h2>
    <p>${escape(s.intro)}</p>
    ${figures(s.figures)}
  </section>`).join('\n');
  return `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escape(title)}</title>
<style>
  body { font-family: sans-serif; margin: 2em auto; max-width: 1300px; color: #222; padding: 0 1em; }
  h2 { border-bottom: 1px solid #ccc; margin-top: 2em; }
  figure.chart { display: inline-block; vertical-align: top; margin: 1em 1.5em 1em 0; }
  figure.chart p { max-width: 620px; font-size: 90%; color: #444; }
  .numbers { font-size: 80%; }
  .summary li { margin: 0.2em 0; }
</style>
</head>
<body>
<h1>${escape(title)}</h1>
<ul class="summary">${summary.map((line) => `<li>${escape(line)}</li>`).join('')}</ul>
${body}
</body>
</html>
`;
}
