// Starts the project's static server (scripts/serve-web) on a free loopback port for a test.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/serve-web');

// Resolves once the server listens, with its address and a stop().
export function startServer(root) {
  const child = spawn(process.execPath, [script, '--root', root, '--host', '127.0.0.1', '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    child.on('exit', (code) => reject(new Error(`serve-web exited with ${code} before it listened`)));
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /at http:\/\/([\d.]+):(\d+)\//.exec(out);
      if (!match) return;
      child.removeAllListeners('exit');
      resolve({
        host: match[1],
        port: Number(match[2]),
        url: `http://${match[1]}:${match[2]}/`,
        stop: () => child.kill('SIGTERM'),
      });
    });
  });
}
