// Hands out 0, 1, 2, … to strings in order of first request.
export class Interner {
  private readonly index = new Map<string, number>();
  private readonly names: string[] = [];

  get(key: string): number {
    let found = this.index.get(key);
    if (found === undefined) {
      found = this.names.length;
      this.index.set(key, found);
      this.names.push(key);
    }
    return found;
  }

  /** The index of a string already handed out, or undefined. */
  find(key: string): number | undefined {
    return this.index.get(key);
  }

  name(index: number): string {
    return this.names[index]!;
  }

  get size(): number {
    return this.names.length;
  }
}
