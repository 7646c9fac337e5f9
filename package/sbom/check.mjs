// check.mjs FILE...: each FILE is a CycloneDX SBOM of version 1.5 or later that the strict
// JSON schema of its version accepts; prints one line for each, and exits 1 if any is not.
import { readFileSync } from 'node:fs'
import CDX from '@cyclonedx/cyclonedx-library'

const { Validation } = CDX
// The library's table of the CycloneDX versions it knows, found by what it holds.
const versions = Object.values(CDX).find((m) => m?.SpecVersionDict !== undefined)
let bad = 0
for (const file of process.argv.slice(2)) {
  const text = readFileSync(file, 'utf8')
  const version = JSON.parse(text).specVersion
  if (!['1.5', '1.6', '1.7'].includes(version) || !versions.SpecVersionDict[version]) {
    console.log(`${file}: specVersion ${version}, not 1.5 or later`)
    bad++
    continue
  }
  const errors = await new Validation.JsonStrictValidator(version).validate(text)
  if (errors === null) {
    console.log(`${file}: valid CycloneDX ${version} (strict schema)`)
  } else {
    console.log(`${file}: not valid CycloneDX ${version}:`)
    for (const e of errors) console.log(`  ${e.instancePath || '/'}: ${e.message}`)
    bad++
  }
}
process.exit(bad === 0 ? 0 : 1)
