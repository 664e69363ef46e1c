// Runs before main() in the test programs built for node. Emscripten starts them with an
// environment of its own: they get the one ctest gives them, as the native programs do, and the
// game's data is found beside the build as the native programs find it beside the executable.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  Object.assign(ENV, process.env);
  if (!ENV.JR_ASSET_ROOT) {
    var path = require('path');
    var fs = require('fs');
    for (var up = 0, dir = __dirname; up < 3; ++up, dir = path.dirname(dir)) {
      if (fs.existsSync(path.join(dir, 'assets'))) {
        ENV.JR_ASSET_ROOT = path.join(dir, 'assets');
        break;
      }
    }
  }
});
