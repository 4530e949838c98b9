// A client of W3C WebDriver classic, as much of it as the checks use: one
// session of a driver on 127.0.0.1, its commands sent as JSON over HTTP.
import { request } from 'node:http';

export class WebDriverError extends Error {}

function send(port, method, path, body) {
  const data = body === undefined ? '' : JSON.stringify(body);
  return new Promise((resolve, reject) => {
    const call = request({
      host: '127.0.0.1', port, method, path,
      headers: { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) },
    }, (answer) => {
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => {
        const { value } = JSON.parse(Buffer.concat(chunks).toString() || '{"value":null}');
        if (answer.statusCode !== 200) {
          reject(new WebDriverError(`${method} ${path}: ${value?.error}: ${value?.message}`));
        } else {
          resolve(value);
        }
      });
    });
    call.on('error', reject);
    call.end(data);
  });
}

export class Session {
  // A new session of the driver listening on `port`, with these capabilities.
  static async start(port, capabilities) {
    const { sessionId } = await send(port, 'POST', '/session', {
      capabilities: { alwaysMatch: capabilities },
    });
    return new Session(port, sessionId);
  }

  constructor(port, id) {
    this.port = port;
    this.id = id;
  }

  command(method, path, body) {
    return send(this.port, method, `/session/${this.id}${path}`, body);
  }

  // Runs fn(arg) in the page, awaited there; its result comes back as JSON.
  // The script is the function's own text, so that no eval runs under the
  // page's policy.
  run(fn, arg) {
    const script = `const done = arguments[1];
      Promise.resolve().then(() => (${fn})(arguments[0]))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    return this.command('POST', '/execute/async', { script, args: [arg ?? null] })
      .then(({ value, error }) => {
        if (error !== undefined) throw new WebDriverError(`in the page: ${error}`);
        return value;
      });
  }

  actions(actions) {
    return this.command('POST', '/actions', { actions });
  }

  end() {
    return this.command('DELETE', '');
  }
}
