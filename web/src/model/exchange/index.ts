export * from "./document";
export { writeExchangeDocument } from "./writeDocument";
export { proposedFileName } from "./fileName";
export { validateExchangeText, MAX_TEXT_LENGTH, type ExchangeValidation } from "./validateExchange";
export { importExchangeFile, type ImportResult, type ImportSummary } from "./importFile";
