// One web request. It fills its fields in as the answer arrives, and the game reads them every frame.

// A transfer that brings nothing for this long has failed.
const STALL_MILLISECONDS = 30_000;

export class Transfer {
  outcome = 'running'; // Then 'answered', 'stalled' or 'failed'.
  status = 0;
  headers = [];
  received = 0;
  expected = 0;
  body = null;

  #controller = new AbortController();
  #stallTimer;

  constructor(method, url, headers) {
    this.#run(method, url, headers)
      .then(() => this.#end('answered'), () => this.#end('failed'));
  }

  abort() {
    this.#controller.abort();
  }

  async #run(method, url, headers) {
    this.#expectNews();
    // Sent as a header, "no-cache" makes a browser fetch the whole file again; as the request's mode, it has
    // the browser ask whether its copy is still good, which takes a few bytes when it is.
    const { 'Cache-Control': caching, ...others } = headers;
    const revalidates = caching === 'no-cache';
    const response = await fetch(url, {
      method,
      headers: revalidates ? others : headers,
      cache: revalidates ? 'no-cache' : 'default',
      signal: this.#controller.signal,
    });
    this.status = response.status;
    this.headers = [...response.headers];
    // Of a compressed answer the length is the compressed one, and what is received is counted unpacked.
    const packed = response.headers.has('Content-Encoding');
    this.expected = packed ? 0 : Number(response.headers.get('Content-Length')) || 0;

    const chunks = [];
    const reader = response.body?.getReader();
    for (let chunk; (chunk = (await reader?.read())?.value); ) {
      chunks.push(chunk);
      this.received += chunk.length;
      this.#expectNews();
    }
    this.body = new Uint8Array(await new Blob(chunks).arrayBuffer());
  }

  #expectNews() {
    clearTimeout(this.#stallTimer);
    this.#stallTimer = setTimeout(() => {
      this.#end('stalled');
      this.abort();
    }, STALL_MILLISECONDS);
  }

  #end(outcome) {
    clearTimeout(this.#stallTimer);
    if (this.outcome === 'running') {
      this.outcome = outcome;
    }
  }
}
