// Colour statistics of screenshots, decoded by the browser itself (no image library needed).

// A region is { x0, y0, x1, y1 } in fractions of the image, origin at the top left.
// Returns, per region, a histogram of colours quantised to 3 bits a channel, as shares summing to 1.
export async function colourHistograms(browser, png, regions) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(
      async ({ base64, regions }) => {
        const image = new Image();
        image.src = `data:image/png;base64,${base64}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return regions.map((r) => {
          const x = Math.floor(r.x0 * canvas.width);
          const y = Math.floor(r.y0 * canvas.height);
          const w = Math.max(1, Math.floor((r.x1 - r.x0) * canvas.width));
          const h = Math.max(1, Math.floor((r.y1 - r.y0) * canvas.height));
          const data = context.getImageData(x, y, w, h).data;
          const bins = {};
          for (let i = 0; i < data.length; i += 4) {
            const key = ((data[i] >> 5) << 6) | ((data[i + 1] >> 5) << 3) | (data[i + 2] >> 5);
            bins[key] = (bins[key] ?? 0) + 1;
          }
          const total = w * h;
          for (const key of Object.keys(bins)) {
            bins[key] /= total;
          }
          return bins;
        });
      },
      { base64: png.toString('base64'), regions },
    );
  } finally {
    await page.close();
  }
}

// The share two histograms have in common: 1 for the same colours in the same amounts, 0 for none.
export function overlap(a, b) {
  let shared = 0;
  for (const key of Object.keys(a)) {
    shared += Math.min(a[key], b[key] ?? 0);
  }
  return shared;
}

// The few colours that make up most of a region, as readable "rgb(r,g,b) share" text.
export function describe(histogram, count = 4) {
  return Object.entries(histogram)
    .sort((x, y) => y[1] - x[1])
    .slice(0, count)
    .map(([key, share]) => {
      const k = Number(key);
      const channel = (shift) => ((k >> shift) & 7) * 32 + 16;
      return `rgb(${channel(6)},${channel(3)},${channel(0)}) ${(share * 100).toFixed(0)}%`;
    })
    .join(', ');
}
